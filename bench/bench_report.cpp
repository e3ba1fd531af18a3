// One performance report: runs every benchmark program of the project (they are built next
// to this one) and prints one table of their figures against the baselines each measured
// in the same run. The fractal benchmark needs a display; run the report under one:
//   bash -c 'source tests/e2e/lib.sh; start_xvfb; build/bench/bench_report'
// It takes several minutes, most of it the naive baselines.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QDir here(QCoreApplication::applicationDirPath());
    struct Program {
        const char* name;
        const char* subject;
    };
    const Program programs[] = {
        {"bench_workshops", "workshops"},
        {"bench_fractals", "fractals"},
        {"bench_calculator", "lesson"},
    };
    std::printf("%-10s | %-45s | %-28s | %-36s | %s\n", "subsystem", "case", "ours", "baseline", "ratio");
    int failures = 0;
    for (const Program& program : programs) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(here.filePath(QString::fromLatin1(program.name)), QStringList{});
        if (!run.waitForFinished(-1) || run.exitCode() != 0) {
            std::printf("%-10s | %s did not finish\n", program.subject, program.name);
            ++failures;
            continue;
        }
        for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
            if (!line.startsWith("ratio: "))
                continue;
            const QList<QByteArray> cells = line.mid(7).split('|');
            if (cells.size() != 4)
                continue;
            std::printf("%-10s | %-45s | %-28s | %-36s | %sx\n", program.subject, cells[0].trimmed().constData(),
                        cells[1].trimmed().constData(), cells[2].trimmed().constData(), cells[3].trimmed().constData());
            std::fflush(stdout);
        }
    }
    return failures == 0 ? 0 : 1;
}
