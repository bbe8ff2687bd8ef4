// KIV_STRESS_EVENTS sets the length of the run on each form, and KIV_STRESS_SEED chooses another run.

#include "editors/frame/statusbar.h"
#include "shell/screens.h"
#include "stress/monkey.h"
#include "stress/stresstest.h"

#include <QAbstractButton>
#include <QRegularExpression>

using namespace testing;

namespace kiv::test {
namespace {

/// Holds an editor's canvas against its design, gesture by gesture.
class PlaceCheck
{
public:
    explicit PlaceCheck(ScreenEditor &editor) : m_editor(editor)
    {
        // A click here excuses whatever moves until the next check, since recovered places need
        // not come from a gesture.
        QObject::connect(&find<QAbstractButton>(editor.page(1), "cr2/Command1"), &QAbstractButton::clicked,
                         [this] { m_recovered = true; });
        for (Element *element : editor.cr1().findChildren<Element *>())
            m_seen.insert(element, {element->geometry(), element->image().cacheKey()});
    }

    /// Whatever has moved or changed its size since the last call must be stored so.
    void expectChangesStored(QMap<QString, int> &counts)
    {
        // Reading the flag clears it, so one recovery excuses one call.
        const bool recovered = std::exchange(m_recovered, false);
        // The old pointers serve as keys and are not followed, as their elements may be gone. An
        // element that is new since then compares with an empty rectangle and picture 0.
        const auto before = std::exchange(m_seen, {});
        // A new picture gives an element, or the container that shows it, a size that is not stored.
        bool newPicture = false;
        // All pictures are compared before any size is judged, because a new one in any element
        // excuses the size changes of all.
        for (Element *element : m_editor.cr1().findChildren<Element *>()) {
            m_seen.insert(element, {element->geometry(), element->image().cacheKey()});
            newPicture |= m_seen[element].picture != before.value(element).picture;
        }
        counts["recoveries"] += recovered;
        counts["new pictures"] += newPicture;

        for (const auto &[element, now] : m_seen.asKeyValueRange()) {
            const QRect old = before.value(element).geometry;
            if (recovered || now.geometry == old || !isStored(*element))
                continue;
            // Going from 40×30 to 60×30 while also moving counts as one resize, but both place and
            // size are checked. With a new picture the same change counts as a move and its size
            // is not checked.
            const bool resized = now.geometry.size() != old.size() && !newPicture;
            ++counts[resized ? "resizes" : "moves"];
            expectStored(*element, now.geometry.topLeft() != old.topLeft(), resized);
        }
    }

private:
    // The picture is kept as its cache key, which is enough to notice a replacement without
    // holding the image.
    struct Seen {
        QRect geometry;
        qint64 picture = 0;
    };

    /// The parts of the main menu's further windows only follow the first one's fields.
    bool isStored(const Element &element) const
    {
        return element.isMovable() || (element.parent() == &m_editor.cr1() && hasPlace(element));
    }

    bool hasPlace(const Element &element) const
    {
        const ElementFields fields = m_editor.fieldsOf(element);
        return fields.record.has(fields.left);
    }

    void expectStored(const Element &element, bool moved, bool resized) const
    {
        const ElementFields fields = m_editor.fieldsOf(element);
        if (moved) {
            EXPECT_EQ(fields.storedPlace(), element.pos()) << element.name().toStdString();
        }
        // An element whose record has no width field has no stored size to compare.
        if (resized && fields.record.has(fields.width)) {
            EXPECT_EQ(fields.storedSize(), element.size()) << element.name().toStdString();
        }
    }

    ScreenEditor &m_editor;
    QHash<const Element *, Seen> m_seen;
    bool m_recovered = false;
};

bool isScreenEditor(const Form &form)
{
    // The caller dereferences its cast to ScreenEditor on the strength of this, so each form in
    // screenChoices() must be one.
    return std::ranges::count(screenChoices(), form.objectName(), &ScreenChoice::form) > 0;
}

TEST_P(EachForm, RandomUseBreaksNothingAndEveryMoveIsStored)
{
    constexpr int gesturesInAVisit = 150;
    const int events = setting("KIV_STRESS_EVENTS", 600);
    QStringList files = badPictures();
    for (const QSize size : {QSize(1, 1), {2, 40}, {64, 48}, {90, 90}, {200, 30}, {300, 200}, {1500, 900}})
        files.append(newPicture(size));
    // Outlives the visits, so the random sequence and the count of events run on when the form is
    // opened afresh.
    Monkey monkey(setting("KIV_STRESS_SEED", 1), dialogs, files, outsideFolder());

    QMap<QString, int> counts;
    // The count is looked at between visits only: a run that passes 600 events in gesture 20 still
    // makes the other 130, unless something fails.
    while (monkey.events() < events && !HasFailure()) {
        auto *editor = qobject_cast<ScreenEditor *>(&open());
        std::optional<PlaceCheck> places;
        if (isScreenEditor(*form))
            places.emplace(*editor);

        for (int gesture = 0; gesture < gesturesInAVisit && !HasFailure(); ++gesture) {
            SCOPED_TRACE("after event " + std::to_string(monkey.events()));
            // Left to the monkey, the layout would be locked half of the time.
            if (editor && editor->isLocked() && gesture % 10 == 9)
                click(find(editor->pf2(), "Check1"));
            // Read before the gesture, to tell afterwards whether it changed the page.
            const int page = editor ? editor->shownPage() : 0;
            monkey.gesture(*form);
            counts["page changes"] += editor && editor->shownPage() != page;
            if (places)
                places->expectChangesStored(counts);
            // Messages have to be taken, or the DialogScript reports them as unexpected when it is
            // destroyed. None may mention the database or give a reason that starts with a Latin
            // letter: "原因：disk" fails, "原因：磁盘" passes.
            for (const QString &message : dialogs.takeTexts()) {
                ++counts["messages"];
                EXPECT_FALSE(message.contains(QRegularExpression("数据库|原因：[A-Za-z]")))
                    << message.toStdString();
            }
        }
    }
    for (const auto &[what, count] : counts.asKeyValueRange())
        std::cout << what.toStdString() << ": " << count << '\n';
    // Whatever the monkey has left in the design must still give plug-ins that run.
    expectValidPlugins();
}

} // namespace
} // namespace kiv::test
