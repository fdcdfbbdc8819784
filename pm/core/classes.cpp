// Window classes: WinRegisterClass and the predefined classes.
#include <string>

#include "pm/core/state.h"

namespace pm {

std::string class_name_of(PCSZ wc) {
    const auto value = reinterpret_cast<std::uintptr_t>(wc);
    // A predefined class is a number carried in a pointer, not an address, so this test must come
    // before the value is read as a string: kPredefinedClass with low bits 5 becomes "#5". Null
    // gives an empty name, which WinRegisterClass refuses.
    if ((value & ~std::uintptr_t{0xFFFF}) == kPredefinedClass) return "#" + std::to_string(value & 0xFFFF);
    return wc ? std::string(wc) : std::string();
}

void register_builtin_class(PCSZ wc, PFNWP proc, ULONG class_style) {
    state().classes[class_name_of(wc)] = WindowClass{proc, class_style};
}

}  // namespace pm

using namespace pm;

BOOL WinRegisterClass(HAB /*hab*/, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle,
                      ULONG /*cbWindowData*/) {
    State* s = state_if_any();
    if (!s || !pszClassName || !pfnWndProc) return FALSE;
    const std::string name = class_name_of(pszClassName);
    if (name.empty()) return FALSE;
    // Registering a name again replaces its earlier entry.
    s->classes[name] = WindowClass{pfnWndProc, flStyle};
    return TRUE;
}
