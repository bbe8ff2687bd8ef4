#pragma once

#include "editors/battle/suffixeditor.h"

namespace kiv {

/// The window template: sample elements for each record mode, with the skill editor's tools.
///
/// The samples store into the table that was last used: after a pack or a test, that is the skill design.
class kivmod : public SuffixEditor
{
    Q_OBJECT

public:
    explicit kivmod(WorkingSet &workingSet);

    /// Adds the samples' place fields to the item design, into which they store from then on.
    void 生成字段();

protected:
    void packLayout(const QString &target) override;
    void testLayout() override;
};

} // namespace kiv
