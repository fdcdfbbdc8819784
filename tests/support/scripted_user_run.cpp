// Running the editor's own entry routine for the scripted user.
#include "app/entry.h"
#include "tests/support/scripted_user.h"

namespace test_support {

int ScriptedUser::run(std::vector<std::string> args, Where where) {
    return run(MorvexMain, std::move(args), where);
}

}  // namespace test_support
