#pragma once
// Printing of prepared pages on a printer, through the painting routine of
// Render.h. Throws zk::Error when the printer cannot be opened or refuses a
// page.

#include "platform/report/PreparedReport.h"

class QPrinter;
class QWidget;

namespace zk::report {

struct PrintOptions {
    int copies = 1;
    bool fullPage = false; // positions from the paper's edge (pre-printed paper)
    int fromPage = 0; // 1-based range; 0: every page
    int toPage = 0;
};

// Prints on the printer as it is set up (or to its output file).
void print(const PreparedReport& report, QPrinter& printer, const PrintOptions& options = {});
// Shows the printer dialog first; false when the user cancels it.
bool printWithDialog(
    const PreparedReport& report, QPrinter& printer, QWidget* parent, const PrintOptions& options = {});

} // namespace zk::report
