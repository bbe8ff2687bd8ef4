#pragma once

#include "core/imagefamily.h"

#include <QStringList>

#include <optional>

namespace kiv {

/// How the assignment lines of one plug-in file are written.
struct LineStyle {
    QString indent = "\t";
    QString object = "Tarvessin";
    QString equals = " = ";
    QString end = ";";
};

/// One line. The plug-ins are irregular here and there, so a line may have an `equals` or `end` of its own.
struct Assignment {
    QString name;
    QString value;
    std::optional<QString> equals;
    std::optional<QString> end;
};

/// The keys and values of one entry of a record list.
using ListRecord = QList<std::pair<QString, QString>>;

/// The generated middle of a plug-in file. Every line that is added ends with a CR.
class Block
{
public:
    /// What stands before each entry of a record list.
    enum class Spacing { None, EmptyLine };

    explicit Block(LineStyle style = {}) : m_style(std::move(style)) {}

    /// The style of the lines that follow.
    void setStyle(LineStyle style) { m_style = std::move(style); }

    /// A line as it stands. An empty first line ends the last line of the head memo.
    void line(const QString &text = {}) { m_text += text + '\r'; }
    /// A comment line between two rules; `comment` begins with its own "//".
    void section(const QString &comment);
    /// The section with which the main-menu and skill blocks begin.
    void generatedHeader() { section("//  以下为KIV可视化编辑器生成部分"); }

    void assign(const QString &name, const QString &value) { assign({Assignment{name, value}}); }
    void assign(const QList<Assignment> &assignments);

    /// For each name and key, a line that takes a picture's name from the plug-in parameter "资源-" + key.
    void pictureNames(const QList<std::pair<QString, QString>> &keys, const QString &end = ";");

    // List lines take the style's indent and object, but always have " = " and ";".

    /// `list_length = length;` and `list = {};`
    void listHead(const QString &list, int length);
    /// `list[index] = value;`
    void listEntry(const QString &list, int index, const QString &value);
    /// An entry with the picture's name for each slot of `family` that has a file.
    void slotEntries(const QString &list, const ImageFamily &family, const ProgramFolder &folder);
    /// The head and the entries of an image slot list.
    void slotList(const QString &list, const ImageFamily &family, const ProgramFolder &folder);
    /// `list_def = [];` and a line for each key.
    void defaultRecord(const QString &list, const ListRecord &record);
    /// `list_max = max;`, `list = [];`, then for each record `list[k] = {};` and a line for each key.
    void recordList(const QString &list, qsizetype max, const QList<ListRecord> &records,
                    Spacing spacing = Spacing::None);

    /// For the files in which the tail memo continues the last line.
    void dropLastLineEnd() { m_text.chop(1); }

    const QString &text() const { return m_text; }

private:
    void listLine(const QString &name, const QString &value)
    {
        assign({Assignment{name, value, " = ", ";"}});
    }
    void keyLines(const QString &target, const ListRecord &record);

    LineStyle m_style;
    QString m_text;
};

} // namespace kiv
