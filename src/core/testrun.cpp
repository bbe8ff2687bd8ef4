/*
 * Starts the game from the program folder, after putting the chosen map in place when it is a test
 * run.
 */
#include "core/testrun.h"

#include "platform/desktop.h"
#include "platform/files.h"

namespace kiv {

void startGame(const WorkingSet &workingSet)
{
    if (workingSet.guanbizhi != 1)
        startProgram(workingSet.folder().resolve("test\\game.exe"));
}

void testRun(const WorkingSet &workingSet, const QString &testMap)
{
    // The copy comes before the start so that the game finds this map. A hidden run still copies
    // it.
    myFll::CopyFiles(workingSet.folder(), testMap, "test\\www\\data\\Map001.json");
    startGame(workingSet);
}

} // namespace kiv
