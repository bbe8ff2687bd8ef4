#pragma once

#include "core/workingset.h"

#include <optional>

namespace kiv::item {

/// The categories that the user has added to the game's four, each with a record and a picture.
class Categories
{
public:
    explicit Categories(WorkingSet &workingSet) : m_workingSet(workingSet) {}

    Table &table() const { return m_workingSet.table("kiv_itemplus"); }
    static QString nameOf(const Record &category) { return category.trimmed("按钮名称"); }
    std::optional<Record> find(const QString &name) const { return table().find("按钮名称", name); }
    /// Whether a list may name it: it is one of the game's own, or has been added.
    bool has(const QString &name) const;

    /// What to tell the user if no new category may be called `name`.
    std::optional<QString> refusal(const QString &name) const;
    /// Makes the picture and the record of a category whose name is not refused. It joins no list.
    /// A name that cannot be a file's is a Failure.
    Record add(const QString &name) const;

private:
    WorkingSet &m_workingSet;
};

/// The categories that one screen of the game shows, a name on each line, stored with their array text.
class CategoryList
{
public:
    /// `field` is "菜单物品类型" or "商店物品类型".
    CategoryList(WorkingSet &workingSet, QString field);

    QString text() const { return m_record.text(m_field); }
    QString arrayText() const { return m_record.trimmed(m_field + "代码"); }

    /// Stores `text` as it is typed, unless one of its lines is no category.
    [[nodiscard]] bool save(const QString &text) const;
    /// Takes a deleted category out of the stored list, and returns whether that has changed.
    ///
    /// Where `draft`, the text in the user's box, loses a line and is then valid, it becomes the list.
    bool forget(const QString &name, const QString &draft) const;

private:
    Categories m_categories;
    Record m_record;
    QString m_field;
};

/// The list `text` without `name` and without empty lines; nothing if it holds neither.
std::optional<QString> listWithout(const QString &text, const QString &name);

} // namespace kiv::item
