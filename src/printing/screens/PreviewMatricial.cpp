/*
 * Shows a text-mode job as one read-only block of fixed-width text and gives the user's decision
 * as the dialog's result. It sends nothing to the printer itself. The constructor takes its
 * content from texto, which needs no dialog and can be called alone.
 */
#include "printing/screens/PreviewMatricial.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPreviewMatricial::TfrmPreviewMatricial(
    const QVector<zk::dotmatrix::PaginaTexto>& paginas, const QString& titulo, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreviewMatricial"));
    setWindowTitle(titulo);
    auto* raiz = new QVBoxLayout(this);
    auto* folhas = new QPlainTextEdit(this);
    folhas->setObjectName(QStringLiteral("mPaginas"));
    folhas->setReadOnly(true);
    // Wrapping would break the column alignment that the fixed-width font keeps.
    folhas->setLineWrapMode(QPlainTextEdit::NoWrap);
    folhas->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    folhas->setPlainText(texto(paginas));
    const QFontMetrics fm(folhas->font());
    // Room for 82 characters plus 40 pixels, up to 1300: at 8 pixels each that is 696, while at 16
    // the 1352 is cut to 1300.
    folhas->setMinimumWidth(std::min(1300, fm.horizontalAdvance(QString(82, QLatin1Char('M'))) + 40));
    folhas->setMinimumHeight(520);
    raiz->addWidget(folhas);
    auto* botoes = new QHBoxLayout;
    auto* bbImprime = new QPushButton(QStringLiteral("&Imprimir"), this);
    bbImprime->setObjectName(QStringLiteral("bbImprime"));
    auto* bbFecha = new QPushButton(QStringLiteral("&Fecha"), this);
    bbFecha->setObjectName(QStringLiteral("bbFecha"));
    botoes->addStretch();
    botoes->addWidget(bbImprime);
    botoes->addWidget(bbFecha);
    raiz->addLayout(botoes);
    connect(bbImprime, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmPreviewMatricial::texto(const QVector<zk::dotmatrix::PaginaTexto>& paginas)
{
    QStringList t;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        t << QStringLiteral("---------- Página %1 de %2 ----------").arg(i + 1).arg(paginas.size());
        QStringList linhas = paginas[i].linhasTexto();
        // Pads with empty lines up to the page's own line count, so a short page keeps its full
        // height. With no pages the result is empty.
        while (linhas.size() < paginas[i].linhas())
            linhas << QString();
        t << linhas;
    }
    return t.join(QLatin1Char('\n'));
}
