#pragma once

#include "shell/Elements.h"

class QGridLayout;

namespace shell {

class Members;

/// Labels and their values, in two columns that meet in the middle.
class MacosNsInfoGrid final : public ViewedAs<QWidget> {
public:
    struct Row {
        QString label;
        QString value;

        static Row read(Members& members);
    };

    MacosNsInfoGrid();

    void setAttribute(std::string_view name, std::string_view value) override;

private:
    void fillRows(const std::vector<Row>& rows);

    QGridLayout* grid_; ///< the view's
};

} // namespace shell
