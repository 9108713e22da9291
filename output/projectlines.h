#pragma once
// Whose corbel a design is: four short texts that the design file keeps beside the inputs, and
// that the calculation sheet's title block and the design report carry. None of them takes part
// in the design.

#include <QString>

namespace corbel::output {

struct ProjectLines {
    QString project;
    QString mark; // the corbel's mark on the drawings, as "C12"
    QString designedBy;
    QString checkedBy;

    friend bool operator==(const ProjectLines& x, const ProjectLines& y)
    {
        return x.project == y.project && x.mark == y.mark && x.designedBy == y.designedBy && x.checkedBy == y.checkedBy;
    }
    friend bool operator!=(const ProjectLines& x, const ProjectLines& y) { return !(x == y); }
};

} // namespace corbel::output
