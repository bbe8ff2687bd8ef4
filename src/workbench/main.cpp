// kiv-workbench FORM opens one of the forms to which the hub does not lead.

#include "editors/battle/kivbattle.h"
#include "editors/battle/kivmod.h"
#include "prototype/kivtest2.h"
#include "prototype/testkiv.h"
#include "shell/startup.h"

#include <QApplication>

#include <cstdio>
#include <map>

using namespace kiv;

namespace {

// Brings the different forms to one signature, so that they fit into a single map.
template <typename Wanted>
std::unique_ptr<Form> make(WorkingSet &workingSet)
{
    return std::make_unique<Wanted>(workingSet);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::map<std::string_view, Navigator::MakeForm> forms = {
        {"kivbattle", make<kivbattle>},
        {"kivmod", make<kivmod>},
        {"testkiv", make<testkiv>},
        {"kivtest2", make<kivtest2>},
    };
    // Exactly one argument is accepted; a missing, extra or unknown one ends in the usage text and
    // exit code 2.
    const auto form = argc == 2 ? forms.find(argv[1]) : forms.end();
    if (form == forms.end()) {
        std::fputs("用法：kiv-workbench kivbattle | kivmod | testkiv | kivtest2\n", stderr);
        return 2;
    }

    // Made only after the argument check, so a usage error needs no display.
    const QApplication application(argc, argv);
    return runProgram([&](Navigator &navigator) {
        // Runs after setUpApplication, which runProgram calls before this callback, so it has the
        // later word.
        QApplication::setQuitOnLastWindowClosed(true);
        return navigator.open(form->second);
    });
}
