#include "core/plugins.h"

#include "core/values.h"
#include "platform/files.h"

namespace kiv {
namespace {

QString withCrLf(QString text)
{
    return text.replace('\r', "\r\n");
}

QString betweenMemos(const Record &memos, const QString &prefix, const QString &block)
{
    return memos.text(prefix + "代码上") + block + memos.text(prefix + "代码下");
}

} // namespace

QString pluginPath(const QString &file)
{
    return "test\\www\\js\\plugins\\" + file;
}

void writePlugin(const ProgramFolder &folder, const QString &file, const Record &memos, const QString &prefix,
                 const Block &block)
{
    writeFile(folder.resolve(pluginPath(file)), betweenMemos(memos, prefix, withCrLf(block.text())).toUtf8());
}

void writeResolutionPlugin(WorkingSet &workingSet)
{
    const Record xt = workingSet.xt();
    const js::Fields field(xt);
    Block block({.indent = "", .object = "Quesht.Param"});
    block.line();
    block.assign({
        {"ScreenWidth", field.integer("主分辨率x"), "  = "},
        {"ScreenHeight", field.integer("主分辨率y")},
    });
    // In this file alone the memos are converted too, so a CR LF of theirs comes out as CR LF LF.
    writeFile(workingSet.folder().resolve(pluginPath("ZUR_CoreEngine.js")),
              withCrLf(betweenMemos(xt, "分辨率", block.text())).toUtf8());
}

} // namespace kiv
