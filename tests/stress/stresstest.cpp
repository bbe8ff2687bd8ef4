/*
 * Supplies the stress tests with forms to open, awkward texts and pictures to feed them, and views
 * of what was stored. The test parameters and openForm() both draw on forms(), so a form entered
 * there is tested and can be opened by its name. Database rows and files are read back as plain
 * values that a test can compare before and after.
 */
#include "stress/stresstest.h"

#include "core/layerplugins.h"
#include "core/plugins.h"
#include "editors/battle/kivbattle.h"
#include "editors/battle/kivmod.h"
#include "prototype/kivtest2.h"
#include "prototype/testkiv.h"
#include "shell/kivindex.h"
#include "shell/progresspanel.h"
#include "shell/screens.h"

#include <QFile>

namespace kiv::test {
namespace {

using MakeForm = std::function<std::unique_ptr<Form>(WorkingSet &)>;

template <typename Wanted>
std::unique_ptr<Form> make(WorkingSet &workingSet)
{
    return std::make_unique<Wanted>(workingSet);
}

QMap<QString, MakeForm> forms()
{
    QMap<QString, MakeForm> forms = {{"kivbattle", make<kivbattle>},
                                     {"kivmod", make<kivmod>},
                                     {"testkiv", make<testkiv>},
                                     {"kivtest2", make<kivtest2>},
                                     {"kivindex", make<kivindex>}};
    for (const ScreenChoice &screen : screenChoices())
        forms.insert(screen.form, screen.open);
    return forms;
}

} // namespace

// The form's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Stress, EachForm, testing::ValuesIn(formNames()),
                         [](const auto &form) { return form.param; });

std::vector<std::string> formNames()
{
    std::vector<std::string> names;
    for (const QString &name : forms().keys())
        names.push_back(name.toStdString());
    return names;
}

std::unique_ptr<Form> openForm(const QString &name, WorkingSet &workingSet)
{
    // An unknown name yields an empty function, and calling that throws std::bad_function_call.
    std::unique_ptr<Form> form = forms().value(name)(workingSet);
    if (auto *panel = dynamic_cast<ProgressPanel *>(form->findChild<QWidget *>("pf3")))
        panel->skipPauses();
    showAndActivate(*form);
    return form;
}

const QStringList &hostileTexts()
{
    // The zero character is appended by itself because it would end a literal. CON is a reserved
    // device name on Windows, and __proto__ is a special key of JavaScript objects.
    static const QStringList texts = {
        "../../逃逸",
        "..\\..\\..\\..\\..\\逃逸",
        "\"; throw 1; //\\",
        "'); DROP TABLE xt; --",
        "a']; throw 1; ['",
        "*/ `${x}` <b>%1%2 &😀",
        QString("甲\r\n乙\u2028丙\t") + QChar(0) + "丁",
        QString(3000, u'长'),
        "CON",
        "__proto__",
        "999999999",
        "-999999999",
        "-",
        "",
    };
    return texts;
}

int setting(const char *name, int usual)
{
    // A variable that is set but holds no number gives 0, not the usual value.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

QStringList StressTest::storedDesign() const
{
    // A connection of its own sees what has been committed, not what the program's connection
    // still holds in a transaction.
    Database database(folder().resolve("DB\\db.sqlite"));
    database.open();
    QStringList rows;
    for (const QVariantList &table : database.read("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        // The table's name leads each line, so equal rows of two tables stay distinct.
        for (const QVariantList &row : database.read("SELECT * FROM " + quotedName(table[0].toString())))
            rows.append(QVariant(table + row).toStringList().join('|'));
    }
    return rows;
}

QMap<QString, QByteArray> StressTest::storedFiles(const QString &path) const
{
    const QString root = folder().resolve(path) + '/';
    QMap<QString, QByteArray> files;
    for (const QString &file : filesBelow(path)) {
        // The test for ".sqlite" anywhere in the name also drops companions such as db.sqlite-wal.
        if (!file.contains(".sqlite"))
            files.insert(file, read(root + QString(file).replace('\\', '/')));
    }
    return files;
}

QStringList StressTest::badPictures()
{
    const QByteArray picture = read(newPicture({300, 300}));
    const QMap<QString, QByteArray> contents = {
        {"空", {}}, {"文字", "这不是图片"}, {"半个", picture.first(picture.size() / 2)}, {"巨大", picture}};
    QStringList paths;
    for (const auto &[name, content] : contents.asKeyValueRange()) {
        paths.append(outsideFolder("图片") + '/' + name + ".png");
        write(paths.last(), content);
        // The file begins with a whole picture but is stretched to 65 MiB, so its size is the
        // trouble and not its content.
        if (name == "巨大")
            QFile::resize(paths.last(), 65 << 20);
    }
    return paths << newPicture({20'000, 1});
}

void StressTest::expectValidPlugins()
{
    // Each editor is built anew, so it writes from the working set and not from the state of a
    // form already open. All writing is done before the first file is run.
    for (const ScreenChoice &screen : screenChoices())
        screen.open(workingSet)->writePlugins();
    for (const auto writeLayers : {writeBackgroundPlugin, writeParticlePlugin, writeCirclePlugin})
        writeLayers(workingSet);
    for (const QString &file : filesBelow(pluginPath({})))
        evaluate(file, {});
}

Form &EachForm::open()
{
    // The old form must be gone before the next is built on the same working set; assignment alone
    // would destroy it afterwards.
    form.reset();
    form = openForm(QString::fromStdString(GetParam()), workingSet);
    return *form;
}

} // namespace kiv::test
