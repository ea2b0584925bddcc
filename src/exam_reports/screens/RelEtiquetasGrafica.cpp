/*
 * Prepares two kinds of graphic employee label and shows them in the report preview instead of the
 * text-mode one. The mailing dialog reads its rows for the current client on each confirmation and
 * repeats them by the copies. The folder dialog lists the client's employees once, when it opens,
 * and passes the ticked names on with a number of label places to skip. Both borrow their header
 * and footer from TelaEtiquetas.
 */
#include "exam_reports/screens/RelEtiquetasGrafica.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/SelecaoLista.h"
#include "exam_reports/RelEtiquetas.h"
#include "exam_reports/screens/RelEtiquetas.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/view/PreviewView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace E = Etiquetas;
namespace T = TelaEtiquetas;
using zk::grid::FormBuilder;

namespace {

void mostra(const zk::report::PreparedReport& r)
{
    zk::report::showPreview(r, E::TituloGrafica);
}

} // namespace

TfrmRelEtiquetasGrafica::TfrmRelEtiquetasGrafica(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelEtiquetasGrafica"));
    setWindowTitle(QStringLiteral("Mala Direta"));
    auto* v = new QVBoxLayout(this);
    T::cabecalho(v, this, QStringLiteral("Etiquetas de Empregados - Mala Direta"),
        QStringLiteral("MEDIDA:  89,69 x 31,75 mm   (2 carreiras)"), dm.cliente().razaoSocial());
    auto* area = new QWidget(this);
    v->addWidget(area);
    FormBuilder f(area);
    T::filtros(f, edtCopias, edtNome);
    connect(T::rodape(this, v), &QPushButton::clicked, this, &TfrmRelEtiquetasGrafica::confirma);
    NavegacaoTeclas::instala(this);
}

void TfrmRelEtiquetasGrafica::confirma()
{
    // Checked before the read, so a refused number of copies costs no query.
    const auto n = T::copias(edtCopias);
    if (!n)
        return;
    // Declared outside the block because the rows must outlive the progress guard, which is
    // destroyed before a message or the preview opens.
    QVector<E::MalaDireta> l;
    {
        const zk::Progresso espera = Geral::progressoDaEspera();
        zk::FimDoProgresso fim(espera);
        espera.mostra(E::EsperaGerando);
        if (!Dialogos::protege(
                [&] { l = E::malaDireta(m_dm.dbTolvane(), m_dm.cliente().id(), edtNome->text(), espera); }))
            return;
    }
    if (l.isEmpty()) {
        Dialogos::erro(E::SemRegistros);
        return;
    }
    mostra(E::relatorioMalaDireta(E::comCopias(l, *n)));
}

TfrmRelEtiquetasGraf::TfrmRelEtiquetasGraf(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelEtiquetasGraf"));
    setWindowTitle(QStringLiteral("Etiquetas de Empregados"));
    auto* v = new QVBoxLayout(this);
    T::cabecalho(v, this, QStringLiteral("Etiquetas p/ pasta-arquivo - GRÁFICA."),
        QStringLiteral("MEDIDA:  101,60 x 25,40 mm   (2 carreiras)"), QString());
    auto* area = new QWidget(this);
    v->addWidget(area, 1);
    FormBuilder f(area);
    f.beginCell(QStringLiteral("Saltar"));
    edtSaltar = f.number({ .name = "edtSaltar", .length = 2 });
    edtSaltar->setText(QStringLiteral("0"));
    f.add(new QLabel(QStringLiteral("etiquetas no início da impressão."), area), QString());
    f.endCell();
    f.newRow();
    f.add(new QLabel(QStringLiteral("OSB.: a contagem do salto é feita na horizontal."), area), QString(), 2);
    f.newRow();
    // This screen makes its own name box instead of calling T::filtros, because it has no copies
    // box and wants the name in upper case.
    edtNome
        = f.text({ .name = "edtNome", .label = "A partir do nome:", .length = 40, .letters = zk::grid::Case::Upper });
    edtNome->setToolTip(QStringLiteral("O NOME PODE SER COMPLETO OU PARCIAL"));
    f.newRow();
    grade = T::lista(f, QStringLiteral("dbgEmpregados"));
    connect(T::rodape(this, v), &QPushButton::clicked, this, &TfrmRelEtiquetasGraf::confirma);
    NavegacaoTeclas::instala(this);

    Geral::Aguarde(QStringLiteral("Processando empregados..."));
    QList<SelecaoLista::Item> itens;
    // A failed read leaves itens empty, and the dialog still opens, with nothing to tick.
    Dialogos::protege([&] {
        for (const E::Escolha& e : E::empregadosDoCliente(dm.dbTolvane(), dm.cliente().id()))
            itens.append({ e.idEmpregado, e.nome, false });
    });
    SelecaoLista::preenche(grade, itens);
    Geral::Aguarde(QString());
}

void TfrmRelEtiquetasGraf::confirma()
{
    Geral::Aguarde(E::EsperaGerando);
    QStringList nomes;
    // The names, not the ids, go to the label builder, so what the grid shows is what the builder
    // receives.
    for (const SelecaoLista::Item& i : SelecaoLista::ticados(grade))
        nomes << i.descricao;
    // An empty box or a negative number counts as no skip. The count runs across the sheet, as the
    // note on screen says: with 2 columns, skipping 3 passes over the first row and the left place
    // of the second. The client's name is read now, not when the dialog opened.
    const QVector<E::PastaGrafica> l = E::pastasGraficas(
        m_dm.cliente().razaoSocial(), nomes, std::max(0, edtSaltar->text().trimmed().toInt()), edtNome->text());
    Geral::Aguarde(QString());
    if (l.isEmpty()) {
        Dialogos::erro(E::SemRegistros);
        return;
    }
    mostra(E::relatorioPastasGraficas(l));
}
