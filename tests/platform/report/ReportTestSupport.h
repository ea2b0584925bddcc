#pragma once
// Helpers of the report tests: golden-file comparison (set
// ZK_REGENERATE_GOLDEN=1 to rewrite the references on purpose), the test
// output folder in the build tree, test templates and external tools.

#include <QString>

namespace zkreport {

// Compares with tests/platform/report/golden/<name>.txt.
void expectGolden(const QString& name, const QString& dump);
// <build>/test-output/report, created.
QString outputDir();
QString templatePath(const QString& name);
// Runs a tool; "" when it cannot run. `ok` tells whether it exited with 0.
QString run(const QString& program, const QStringList& args, bool* ok = nullptr);
bool hasTool(const QString& program);

} // namespace zkreport
