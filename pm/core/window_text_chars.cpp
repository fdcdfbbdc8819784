// Stepping through window texts by characters: a stand-in is one.
#include "platform/window.h"
#include "pm/formats/stand_in.h"

using namespace pm;

PSZ WinNextChar(HAB /*hab*/, ULONG /*idcp*/, ULONG /*idcc*/, PCSZ psz) {
    if (!psz) return nullptr;
    return const_cast<PSZ>(psz + program_char_at(psz, StandInUse::Names).length);
}
