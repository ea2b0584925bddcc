/*
 * Runs the dialogs that print text-mode labels for folders, birthdays and clients, and supplies
 * helpers that other label screens use too. A run first validates the copies, then takes its rows
 * from the database or from the ticked list, repeats them by the copies, lays them out as pages
 * and hands these to imprime, which previews them before sending anything. The two list dialogs
 * keep the full rows they read in m_linhas, while the grid shows id, name and tick; the id joins
 * the two when a run starts. Folder labels have no list and are read afresh on each run.
 */
#include "exam_reports/screens/RelEtiquetas.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Geral2.h"
#include "core/GeralDatas.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/SelecaoLista.h"
#include "exam_reports/FiltroRelatorio.h"
#include "platform/dotmatrix/Saida.h"
#include "platform/grid/FormBuilder.h"
#include "platform/report/export/Export.h"
#include "printing/AsoTexto.h"
#include "printing/screens/PreviewMatricial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace E = Etiquetas;
using zk::grid::FormBuilder;

namespace TelaEtiquetas {

namespace {

QLabel* titulo(const QString& texto, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* botao(const char* nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// The ids of the grid's ticked rows.
QSet<int> ticados(QTableWidget* grade)
{
    QSet<int> r;
    for (const SelecaoLista::Item& i : SelecaoLista::ticados(grade))
        r.insert(i.codigo);
    return r;
}

// The run's ticked rows, sorted by name, those before the typed name
// dropped; nothing when a refusal was shown.
template <class Linha>
std::optional<QVector<Linha>> escolhidas(QTableWidget* grade, const QVector<Linha>& linhas, int Linha::*chave,
    const QString& aPartirDe, const QString& semTicados)
{
    // The ticks live in the grid and the full rows in `linhas`, with the id that `chave` points to
    // as the link. The pointer to member lets one template serve birthdays (idEmpregado) and
    // clients (idCliente).
    const QSet<int> marcados = ticados(grade);
    if (marcados.isEmpty()) {
        Dialogos::erro(semTicados);
        return std::nullopt;
    }
    Geral::Aguarde(E::EsperaEtiquetas);
    QVector<Linha> v;
    for (const Linha& l : linhas)
        if (marcados.contains(l.*chave))
            v.append(l);
    // The start name can leave nothing although rows were ticked, hence the second check below.
    // With Ana, Bruno and Carla ticked and a start of B, Bruno and Carla remain.
    E::ordenaPorNome(v);
    E::descartaAntesDoNome(v, aPartirDe);
    Geral::Aguarde(QString());
    if (v.isEmpty()) {
        Dialogos::erro(E::SemRegistros);
        return std::nullopt;
    }
    return v;
}

// After printing the list keeps the printed rows, still ticked; every other
// row comes back unticked when the list is filled again.
template <class Linha> void mantemImpressos(QTableWidget* grade, const QVector<Linha>& impressas, int Linha::*chave)
{
    QSet<int> impressos;
    for (const Linha& l : impressas)
        impressos.insert(l.*chave);
    // Goes from the bottom up because removing a row shifts those below it: once row 2 is gone the
    // old row 3 becomes row 2, and an ascending loop would skip it.
    for (int r = grade->rowCount() - 1; r >= 0; --r)
        if (!impressos.contains(grade->item(r, 0)->data(Qt::UserRole).toInt()))
            grade->removeRow(r);
}

} // namespace

// The title and stated size, the selected client in the header and, cut to
// 30 characters, on the sample label.
void cabecalho(QVBoxLayout* v, QWidget* pai, const QString& nome, const QString& medida, const QString& cliente)
{
    v->addWidget(titulo(nome, pai));
    v->addWidget(new QLabel(medida, pai));
    // A null name, not merely an empty one, marks a screen without a single client; an empty but
    // non-null name still gets both labels.
    if (cliente.isNull())
        return;
    auto* lCliente = new QLabel(QStringLiteral("Cliente: ") + cliente, pai);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    v->addWidget(lCliente);
    auto* amostra = new QLabel(cliente.left(30) + QStringLiteral("\nNOME DO EMPREGADO"), pai);
    amostra->setObjectName(QStringLiteral("lAmostra"));
    amostra->setFrameShape(QFrame::Box);
    amostra->setMargin(6);
    v->addWidget(amostra);
}

// "Quantidade de Cópias:" and "A partir do nome:".
void filtros(FormBuilder& f, QLineEdit*& copias, QLineEdit*& nome)
{
    // Both pointers are handed back through the reference parameters into the dialog's members, so
    // this must run before anything reads the boxes.
    copias = f.number({ .name = "edtCopias", .label = "Quantidade de Cópias:", .length = 3 });
    copias->setText(QStringLiteral("1"));
    nome = f.text({ .name = "edtNome", .label = "A partir do nome:", .length = 40 });
    nome->setToolTip(QStringLiteral("O NOME PODE SER COMPLETO OU PARCIAL"));
    f.newRow();
}

// "&Confirma" and "&Fecha" under the screen.
QPushButton* rodape(QDialog* d, QVBoxLayout* v, QPushButton* extra)
{
    // Only Fecha is wired here; the returned Confirma does nothing until the caller connects it to
    // its own run.
    auto* h = new QHBoxLayout;
    h->addStretch();
    if (extra)
        h->addWidget(extra);
    auto* confirma = botao("bbConfirma", QStringLiteral("&Confirma"), d);
    auto* fecha = botao("bbFecha", QStringLiteral("&Fecha"), d);
    h->addWidget(confirma);
    h->addWidget(fecha);
    v->addLayout(h);
    QObject::connect(fecha, &QPushButton::clicked, d, &QDialog::reject);
    return confirma;
}

QTableWidget* lista(FormBuilder& f, const QString& nomeGrade)
{
    QWidget* area = f.area();
    QLineEdit* procura = f.text({ .name = "edtProcura", .label = "Procurar:", .length = 40 });
    f.newRow();
    // The item in column 0 also carries the row's id as user data, which mantemImpressos reads
    // back. The name is column 2 and, being last, stretches.
    auto* grade = new QTableWidget(0, 3, area);
    grade->setObjectName(nomeGrade);
    grade->setHorizontalHeaderLabels({ QStringLiteral("Seleção"), QStringLiteral("Código"), QStringLiteral("Nome") });
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    // This blocks typing in the cells but not the toggling of a checkable item, which Qt handles
    // apart from the edit triggers.
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setMinimumSize(520, 260);
    grade->setColumnWidth(0, 70);
    grade->setColumnWidth(1, 70);
    grade->setWordWrap(false);
    grade->verticalHeader()->hide();
    f.add(grade, QString(), 2);
    f.grid()->setRowStretch(f.grid()->rowCount() - 1, 1); // the list takes the height left
    f.newRow();
    f.beginCell(QString(), 2);
    auto* todos = botao("bbSelecionarTodos", QStringLiteral("&Selecionar Todos"), area);
    auto* limpar = botao("bbLimparTodos", QStringLiteral("&Limpar Todos"), area);
    f.add(todos, QString());
    f.add(limpar, QString());
    f.endCell();
    // Searching only moves the current cell and hides or unticks nothing. An empty box or a
    // negative result leaves the cell where it was. The grid is the context object, so the
    // connection ends with it and the captured pointer is not used after its destruction.
    QObject::connect(procura, &QLineEdit::textChanged, grade, [grade](const QString& t) {
        const int r = t.isEmpty() ? -1 : SelecaoLista::procura(grade, t);
        if (r >= 0)
            grade->setCurrentCell(r, 2);
    });
    QObject::connect(todos, &QPushButton::clicked, grade, [grade] { SelecaoLista::marcaTodos(grade, true); });
    QObject::connect(limpar, &QPushButton::clicked, grade, [grade] { SelecaoLista::marcaTodos(grade, false); });
    return grade;
}

void imprime(const QVector<zk::dotmatrix::PaginaTexto>& paginas, QWidget* pai)
{
    Geral::Aguarde(E::EsperaImprimindo);
    // The job's bytes are made before the preview opens, from the same pages it shows and with the
    // code page of the ESC/P options, so accepting only has to send them.
    const zk::dotmatrix::Trabalho t
        = zk::dotmatrix::bytesDoTrabalho(paginas, E::opcoesEtiquetas(AsoTexto::opcoesEscP().paginaCodigo));
    Geral::Aguarde(QString());
    TfrmPreviewMatricial previa(paginas, E::TituloTrabalho, pai);
    // Nothing is sent unless the preview ends as accepted; closing it any other way drops the job.
    if (previa.exec() == QDialog::Accepted)
        Dialogos::protege([&] { zk::dotmatrix::envia(AsoTexto::destino(), E::TituloTrabalho, t.bytes); });
}

// An empty box or text that is not a number reads as 0 and is refused, while "3" returns 3.
// Callers just stop on nullopt, since the message has already been shown here.
std::optional<int> copias(QLineEdit* caixa)
{
    const int n = caixa->text().trimmed().toInt();
    if (const auto recusa = E::recusaCopias(n)) {
        Dialogos::erro(*recusa);
        caixa->setFocus();
        return std::nullopt;
    }
    return n;
}

} // namespace TelaEtiquetas

namespace T = TelaEtiquetas;

// Serves both models: 2 adds the export button, and confirma picks the page layout by the same
// number. Any other value behaves as model 1.
TfrmRelEtiquetas::TfrmRelEtiquetas(TDMBase& dm, int modelo, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_modelo(modelo)
{
    setObjectName(modelo == 2 ? QStringLiteral("frmRelEtiquetas2") : QStringLiteral("frmRelEtiquetas"));
    setWindowTitle(QStringLiteral("Etiquetas de Empregados"));
    auto* v = new QVBoxLayout(this);
    T::cabecalho(v, this,
        modelo == 2 ? QStringLiteral("Etiquetas p/ pasta-arquivo - MATRICIAL. (MOD 2)")
                    : QStringLiteral("Etiquetas p/ pasta-arquivo - MATRICIAL. (MOD 1)"),
        QStringLiteral("MEDIDA:  107 x 23 mm   (1 carreira)"), dm.cliente().razaoSocial());
    auto* area = new QWidget(this);
    v->addWidget(area);
    FormBuilder f(area);
    T::filtros(f, edtCopias, edtNome);
    ckAdmissionais = f.check({ .name = "ckAdmissionais", .label = "Gerar somente para os admissionais" });
    ckAdmissionais->setChecked(false);
    QPushButton* excel = nullptr;
    if (modelo == 2) {
        excel = T::botao("bbExcel", QStringLiteral("&Exportar para Excel"), this);
        connect(excel, &QPushButton::clicked, this, &TfrmRelEtiquetas::exporta);
    }
    connect(T::rodape(this, v, excel), &QPushButton::clicked, this, &TfrmRelEtiquetas::confirma);
    // The file dialog returns an empty string when cancelled, and exporta treats that as a stop.
    // Being a public member, the function can be replaced after construction.
    escolheArquivo = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Exportar para Excel"),
            Geral2::Get_MeusDocumentos() + QStringLiteral("/Etiquetas.xlsx"),
            QStringLiteral("Planilhas do Excel (*.xlsx)"));
    };
    NavegacaoTeclas::instala(this);
}

// The checks come in a fixed order: copies, presence of admission labels, the caller's `antes`,
// then the read. The operator is therefore not asked for a file name when one of the first two
// already refuses the run.
std::optional<QVector<E::Pasta>> TfrmRelEtiquetas::linhas(const std::function<bool()>& antes)
{
    const auto n = T::copias(edtCopias);
    if (!n)
        return std::nullopt;
    auto& c = m_dm.dbTolvane();
    // Has no value after an early return from the lambda, which differs from a read that found
    // nothing: the first ends here without a further message, the second gets SemRegistros below.
    std::optional<QVector<E::Pasta>> l;
    const bool lido = Dialogos::protege([&] {
        if (ckAdmissionais->isChecked() && !E::haEtiquetasAdmissionais(c)) {
            Dialogos::erro(E::SemAdmissionais);
            return;
        }
        if (antes && !antes())
            return;
        const zk::Progresso espera = Geral::progressoDaEspera();
        zk::FimDoProgresso fim(espera);
        espera.mostra(E::EsperaGerando);
        l = E::pastas(c, m_dm.cliente().id(), ckAdmissionais->isChecked(), edtNome->text(), espera);
    });
    if (!lido || !l)
        return std::nullopt;
    if (l->isEmpty()) {
        Dialogos::erro(E::SemRegistros);
        return std::nullopt;
    }
    // The rows are multiplied last, so the empty check sees what was read: 4 rows with 3 copies
    // give 12 labels.
    return E::comCopias(*l, *n);
}

void TfrmRelEtiquetas::confirma()
{
    if (const auto v = linhas())
        T::imprime(m_modelo == 2 ? E::paginasModelo2(*v) : E::paginasModelo1(*v), this);
}

void TfrmRelEtiquetas::exporta()
{
    QString arquivo;
    // The path is asked for from within linhas, before the read, and captured by reference, so it
    // is filled in by the time the sheet is written. An empty path returns false and ends the
    // export.
    const auto l = linhas([&] {
        arquivo = escolheArquivo ? escolheArquivo() : QString();
        return !arquivo.isEmpty();
    });
    if (!l)
        return;
    QList<QStringList> linhasPlanilha;
    // The copies count here as well: with 2 copies each employee takes 2 rows of the sheet.
    for (const E::Pasta& p : *l)
        linhasPlanilha.append({ p.cliente, p.nome, p.codigoEspecial, p.cpf });
    Dialogos::protege([&] {
        zk::report::exportRowsXlsx({ QStringLiteral("Cliente"), QStringLiteral("Empregado"),
                                       QStringLiteral("Código Especial"), QStringLiteral("CPF") },
            linhasPlanilha, arquivo);
    });
}

TfrmRelEtiquetasAniv::TfrmRelEtiquetasAniv(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelEtiquetasAniv"));
    setWindowTitle(QStringLiteral("Etiquetas de Aniversariantes"));
    auto* v = new QVBoxLayout(this);
    T::cabecalho(v, this, QStringLiteral("Etiquetas de Aniversariantes"),
        QStringLiteral("MEDIDA:  89 x 36,1 mm   (1 carreira)"), QString());
    auto* area = new QWidget(this);
    v->addWidget(area, 1);
    FormBuilder f(area);
    QList<zk::grid::Option> meses;
    for (int m = 1; m <= 12; ++m)
        meses.append({ Geral::MesExtenso(m), m });
    cbMes = f.options({ .name = "cbMes", .label = "Mês a imprimir:" }, meses);
    f.newRow();
    T::filtros(f, edtCopias, edtNome);
    grade = T::lista(f, QStringLiteral("dbgAniversariantes"));
    connect(T::rodape(this, v), &QPushButton::clicked, this, &TfrmRelEtiquetasAniv::confirma);
    NavegacaoTeclas::instala(this);

    // The month number less one is the combo index, as January sits at 0: May is 5 and selects
    // index 4. This happens before the signal is connected, so the explicit monta below makes the
    // only read on opening.
    const QDate hoje = dm.Data_Atual.isValid() ? dm.Data_Atual.date() : QDate::currentDate();
    cbMes->setCurrentIndex(hoje.month() - 1);
    monta();
    connect(cbMes, &QComboBox::currentIndexChanged, this, [this] {
        // monta keeps the ticks of rows still in the grid, so the grid is emptied first and the
        // new month starts unticked.
        grade->setRowCount(0);
        monta();
    });
}

void TfrmRelEtiquetasAniv::monta()
{
    const int mes = cbMes->currentIndex() + 1;
    E::Aniversariantes r;
    {
        // Both objects live only in this block, so the guard is destroyed before the list is
        // filled and a cancel notice can appear.
        const zk::Progresso espera = Geral::progressoDaEspera();
        zk::FimDoProgresso fim(espera);
        espera.mostra(E::esperaAniversariantes(mes));
        // A failed read returns before m_linhas is assigned, so the earlier rows stay in memory.
        if (!Dialogos::protege([&] { r = E::aniversariantes(m_dm.dbTolvane(), mes, espera); }))
            return;
    }
    // The rows returned are listed even when the read was cancelled; the notice follows once they
    // are in the grid.
    m_linhas = r.linhas;
    QList<SelecaoLista::Item> itens;
    for (const E::Aniversariante& a : m_linhas)
        itens.append({ a.idEmpregado, a.nome, false });
    SelecaoLista::preenche(grade, itens);
    Geral::Aguarde(QString());
    if (r.cancelado)
        Dialogos::informacao(RelatoriosExames::ProcessoCancelado, QStringLiteral("Atenção"));
}

void TfrmRelEtiquetasAniv::confirma()
{
    const auto n = T::copias(edtCopias);
    if (!n)
        return;
    // Holds each chosen row once. The copies are applied only to the pages, so the trimming of the
    // grid works on plain ids.
    const auto v
        = T::escolhidas(grade, m_linhas, &E::Aniversariante::idEmpregado, edtNome->text(), E::SelecioneEmpregado);
    if (!v)
        return;
    T::imprime(E::paginasAniversariantes(E::comCopias(*v, *n)), this);
    // The other rows must go before the month is read again: those left keep their tick and the
    // rest come back without one. In the reverse order the list would end up with only the rows of
    // this run.
    T::mantemImpressos(grade, *v, &E::Aniversariante::idEmpregado);
    monta();
}

TfrmRelEtiquetasClientes::TfrmRelEtiquetasClientes(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmRelEtiquetasClientes"));
    setWindowTitle(QStringLiteral("Etiquetas de Clientes"));
    auto* v = new QVBoxLayout(this);
    T::cabecalho(
        v, this, QStringLiteral("Etiquetas de Clientes"), QStringLiteral("MEDIDA:  89 x 36,1 mm   (1 carreira)"), {});
    auto* area = new QWidget(this);
    v->addWidget(area, 1);
    FormBuilder f(area);
    T::filtros(f, edtCopias, edtNome);
    grade = T::lista(f, QStringLiteral("dbgClientes"));
    connect(T::rodape(this, v), &QPushButton::clicked, this, &TfrmRelEtiquetasClientes::confirma);
    NavegacaoTeclas::instala(this);
    monta();
}

// Called once, from the constructor; later refills go through preenche with the rows already in
// m_linhas. If the read fails, preenche is not called and the list stays empty.
void TfrmRelEtiquetasClientes::monta()
{
    const zk::Progresso espera = Geral::progressoDaEspera();
    zk::FimDoProgresso fim(espera);
    espera.mostra(QStringLiteral("Processando Clientes..."));
    if (Dialogos::protege([&] { m_linhas = E::clientes(m_dm.dbTolvane(), espera); }))
        preenche();
}

// Each item is offered as unticked, so a tick seen after a refill comes from a row that was still
// in the grid.
void TfrmRelEtiquetasClientes::preenche()
{
    QList<SelecaoLista::Item> itens;
    for (const E::Cliente& k : m_linhas)
        itens.append({ k.idCliente, k.nome, false });
    SelecaoLista::preenche(grade, itens);
}

void TfrmRelEtiquetasClientes::confirma()
{
    const auto n = T::copias(edtCopias);
    if (!n)
        return;
    const auto v = T::escolhidas(grade, m_linhas, &E::Cliente::idCliente, edtNome->text(), E::SelecioneCliente);
    if (!v)
        return;
    T::imprime(E::paginasClientes(E::comCopias(*v, *n)), this);
    Geral::Aguarde(QStringLiteral("Ajustando Etiquetas"));
    T::mantemImpressos(grade, *v, &E::Cliente::idCliente);
    // Refills from memory, so clients changed in the database since the dialog opened do not show
    // up, whereas the birthday list is read again after a run.
    preenche();
    Geral::Aguarde(QString());
}
