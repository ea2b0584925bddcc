/*
 * Supplies main() for a benchmark program as macros, one of which is expanded once at file scope.
 * The chosen main() builds its Qt application as a local variable and then expands ZK_BENCH_RODA,
 * which reads the flags, runs the registered benchmarks and returns, so the application outlives
 * the whole run. The two graphical variants first expand ZK_BENCH_OFFSCREEN. Their application
 * classes are named here but not included, which keeps the GUI headers out of a rules-only
 * benchmark.
 */
#pragma once
// The benchmarks' main(): the Qt application the measured code needs, then
// Google Benchmark's run. ZK_BENCH_MAIN for rules only (QCoreApplication);
// ZK_BENCH_MAIN_RELATORIOS for reports and printing without widgets
// (QGuiApplication; the file includes <QGuiApplication>); ZK_BENCH_MAIN_TELAS
// for screens (QApplication; the file includes <QApplication>). Both run on
// the offscreen platform unless one is set.
#include <QCoreApplication>

#include <benchmark/benchmark.h>

// Initialize takes argc by address because it removes the flags it recognises from the argument
// list. The final return has no semicolon, so the place of use supplies it, and a statement
// written after the macro in main() would not run.
#define ZK_BENCH_RODA(argc, argv)                                                                                      \
    benchmark::Initialize(&argc, argv);                                                                                \
    benchmark::RunSpecifiedBenchmarks();                                                                               \
    benchmark::Shutdown();                                                                                             \
    return 0

#define ZK_BENCH_MAIN                                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        ZK_BENCH_RODA(argc, argv);                                                                                     \
    }

// Has to run before the application is constructed, since Qt chooses its platform plugin there and
// a later change would have no effect. A variable set to an empty string counts as unset.
#define ZK_BENCH_OFFSCREEN                                                                                             \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                                \
    qputenv("QT_QPA_PLATFORM", "offscreen")

#define ZK_BENCH_MAIN_RELATORIOS                                                                                       \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        ZK_BENCH_OFFSCREEN;                                                                                            \
        QGuiApplication app(argc, argv);                                                                               \
        ZK_BENCH_RODA(argc, argv);                                                                                     \
    }

// Qt refuses to create a QWidget without a QApplication, so the QGuiApplication variant cannot
// stand in for this one.
#define ZK_BENCH_MAIN_TELAS                                                                                            \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        ZK_BENCH_OFFSCREEN;                                                                                            \
        QApplication app(argc, argv);                                                                                  \
        ZK_BENCH_RODA(argc, argv);                                                                                     \
    }
