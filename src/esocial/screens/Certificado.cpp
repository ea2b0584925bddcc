/*
 * Lists the stored certificates on one tab and shows or adds a single one on the other. The grid's
 * row order is the order of m_lista, so the current row indexes it directly, and m_atual holds the
 * record on display. Adding runs in a fixed order: inclui empties m_atual and sets m_editando,
 * leCertificado fills it from a file, and grava stores it and reloads the list with the new row
 * current. While m_editando is set, moving in the grid leaves m_atual alone. Database and
 * certificate calls run inside Dialogos::protege, whose result tells grava whether editing may
 * end.
 */
#include "esocial/screens/Certificado.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/FabricaTela.h"
#include "core/screens/InputSenha.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesESocial.h"
#include "platform/common/Error.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The fields are read-only because they only mirror m_atual: grava writes that record and reads
// nothing back from the controls. The placeholder shows whenever the text is empty.
QLineEdit* leitura(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setPlaceholderText(QStringLiteral("(não informado)"));
    return e;
}

// An invalid date gives an empty string, so the field falls back to its placeholder and the grid
// cell stays blank.
QString dataHora(const QDateTime& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

} // namespace

TfrmCertificado::TfrmCertificado(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmCertificado"));
    setWindowTitle(QStringLiteral("Certificados Digitais"));
    escolheArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Carregar Certificado"), QString(),
            QStringLiteral("Certificado (*.pfx *.p12);;Todos os arquivos (*)"));
    };
    // A cancelled prompt returns nullopt, which is not the same as an empty password that was
    // confirmed: leCertificado stops on the first and tries the file with the second.
    pedeSenha = [this](const QString&) -> std::optional<QString> {
        QString t;
        if (!Geral2::InputSenha(QStringLiteral("Senha"), QStringLiteral("Informe a senha do certificado:"), t, this))
            return std::nullopt;
        return t;
    };

    auto* v = new QVBoxLayout(this);
    pcCertificado = new QTabWidget(this);
    pcCertificado->setObjectName(QStringLiteral("pcCertificado"));
    v->addWidget(pcCertificado, 1);

    dbgCertificados = new QTableWidget(0, 4, pcCertificado);
    dbgCertificados->setObjectName(QStringLiteral("dbgCertificados"));
    dbgCertificados->setHorizontalHeaderLabels({ QStringLiteral("Razão Social"), QStringLiteral("Cadastro"),
        QStringLiteral("Vencimento"), QStringLiteral("Arquivo") });
    dbgCertificados->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgCertificados->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgCertificados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgCertificados->horizontalHeader()->setStretchLastSection(true);
    dbgCertificados->setColumnWidth(0, 260);
    dbgCertificados->setColumnWidth(1, 130);
    dbgCertificados->setColumnWidth(2, 130);
    pcCertificado->addTab(dbgCertificados, QStringLiteral("Listagem"));

    auto* manut = new QWidget(pcCertificado);
    auto* f = new QFormLayout(manut);
    edtDescricao = leitura(manut, QStringLiteral("edtDescricao"));
    edtDtCadastro = leitura(manut, QStringLiteral("edtDtCadastro"));
    edtCaminho = leitura(manut, QStringLiteral("edtCaminho"));
    edtVencimento = leitura(manut, QStringLiteral("edtVencimento"));
    lbDados = new QListWidget(manut);
    lbDados->setObjectName(QStringLiteral("lbDados"));
    f->addRow(QStringLiteral("Descrição:"), edtDescricao);
    f->addRow(QStringLiteral("Data do Cadastro:"), edtDtCadastro);
    f->addRow(QStringLiteral("Arquivo:"), edtCaminho);
    f->addRow(QStringLiteral("Data de Vencimento:"), edtVencimento);
    f->addRow(QStringLiteral("Dados do Certificado:"), lbDados);
    pcCertificado->addTab(manut, QStringLiteral("Manutenção"));

    auto* h = new QHBoxLayout;
    // Each call appends to the row at once, so the order of the calls is the order on screen. The
    // stretch added before bbFecha pushes that button to the right edge.
    auto botao = [&](const QString& texto, const QString& nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        h->addWidget(b);
        return b;
    };
    bbInclui = botao(QStringLiteral("&Inclui"), QStringLiteral("bbInclui"));
    bbGrava = botao(QStringLiteral("&Grava"), QStringLiteral("bbGrava"));
    bbElimina = botao(QStringLiteral("&Elimina"), QStringLiteral("bbElimina"));
    bbLeCertificado = botao(QStringLiteral("&Lé Certificado (Arquivo .PFX)"), QStringLiteral("bbLeCertificado"));
    bbSeleciona = botao(QStringLiteral("&Seleção"), QStringLiteral("bbSeleciona"));
    h->addStretch(1);
    bbFecha = botao(QStringLiteral("&Fecha"), QStringLiteral("bbFecha"));
    v->addLayout(h);
    // Hidden by default, so the plain registry offers no choice; an opener that wants a picker
    // calls mostraSelecao(true).
    bbSeleciona->hide();

    connect(bbInclui, &QPushButton::clicked, this, &TfrmCertificado::inclui);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmCertificado::grava);
    connect(bbElimina, &QPushButton::clicked, this, &TfrmCertificado::elimina);
    connect(bbSeleciona, &QPushButton::clicked, this, &TfrmCertificado::seleciona);
    connect(bbLeCertificado, &QPushButton::clicked, this, &TfrmCertificado::leCertificado);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    // The signal also fires while carrega refills the grid. The test on m_editando matters here
    // although mostraAtual has its own, because mostraAtual clears lbDados in either mode and
    // would wipe the data just read from a file.
    connect(dbgCertificados, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_editando)
            mostraAtual();
    });
    connect(pcCertificado, &QTabWidget::currentChanged, this, [this](int i) {
        // An existing certificate shows what it holds when its page opens.
        if (i == 1 && !m_editando && idAtual() > 0) {
            // idAtual() > 0 has already shown that the row lies inside m_lista. mostraDados
            // decodes m_atual, which mostraAtual set to this same record when the row changed.
            // Without a password, or when the lookup fails, the page opens with lbDados empty.
            const auto& c = m_lista[std::size_t(dbgCertificados->currentRow())];
            std::optional<QString> senha;
            if (Dialogos::protege([&] { senha = eSocial::senhaCertificado(m_dm.dbTolvane(), c, pedeSenha); }) && senha)
                mostraDados(*senha);
        }
    });
    habilita();
    resize(820, 460);
}

// Loads on the first show only. Hiding and showing the dialog again keeps the list, the row and
// the page as they were.
void TfrmCertificado::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_carregado) {
        m_carregado = true;
        carrega();
        pcCertificado->setCurrentIndex(0);
    }
}

void TfrmCertificado::mostraSelecao(bool visivel)
{
    bbSeleciona->setVisible(visivel);
}

// Reloads the list and makes the row with this id current. If the id is not found, as with the
// default 0, the first row is taken; with ids 4, 7 and 9, carrega(9) ends on row 2 and carrega()
// on row 0. An empty list gives -1 and sets no cell.
void TfrmCertificado::carrega(int id)
{
    Dialogos::protege([&] { m_lista = eSocial::listaCertificados(m_dm.dbTolvane()); });
    dbgCertificados->setRowCount(int(m_lista.size()));
    int linha = m_lista.empty() ? -1 : 0;
    for (int i = 0; i < int(m_lista.size()); ++i) {
        const auto& c = m_lista[std::size_t(i)];
        const QStringList t = { c.descricao, dataHora(c.dtCadastro), dataHora(c.vencimento), c.caminho };
        for (int col = 0; col < t.size(); ++col)
            dbgCertificados->setItem(i, col, new QTableWidgetItem(t[col]));
        if (c.id == id)
            linha = i;
    }
    if (linha >= 0)
        dbgCertificados->setCurrentCell(linha, 0);
    // Called directly because setCurrentCell emits no signal when the current cell stays the same,
    // for example when another record has moved into row 0 after a deletion.
    mostraAtual();
}

// Returns 0 when no row is current, and callers take 0 or less as "nothing selected". The upper
// bound covers moments when the grid still has more rows than a freshly loaded m_lista.
int TfrmCertificado::idAtual() const
{
    const int l = dbgCertificados->currentRow();
    return (l >= 0 && l < int(m_lista.size())) ? m_lista[std::size_t(l)].id : 0;
}

// Outside editing, m_atual is replaced by the current row, or by an empty record when there is
// none. During editing it is kept, as it is the only copy of the unsaved certificate. lbDados is
// emptied in both cases, so decoded data must be added after this call.
void TfrmCertificado::mostraAtual()
{
    if (!m_editando) {
        const int l = dbgCertificados->currentRow();
        m_atual = (l >= 0 && l < int(m_lista.size())) ? m_lista[std::size_t(l)] : eSocial::CertificadoDigital {};
    }
    edtDescricao->setText(m_atual.descricao);
    edtDtCadastro->setText(dataHora(m_atual.dtCadastro));
    edtCaminho->setText(m_atual.caminho);
    edtVencimento->setText(dataHora(m_atual.vencimento));
    lbDados->clear();
}

// Decodes m_atual, so the record must be set before the call. Clearing first means a failed read
// leaves an empty list and not the data of another certificate.
void TfrmCertificado::mostraDados(const QString& senha)
{
    lbDados->clear();
    Dialogos::protege(
        [&] { lbDados->addItems(eSocial::dadosCertificado(eSocial::leInfoCertificado(m_atual.certificado, senha))); });
}

void TfrmCertificado::habilita()
{
    bbGrava->setEnabled(m_editando);
    bbLeCertificado->setEnabled(m_editando);
    bbInclui->setEnabled(!m_editando);
    bbElimina->setEnabled(!m_editando);
    // The list tab is locked during editing, so the operator cannot change rows while m_atual
    // holds an unsaved record.
    pcCertificado->setTabEnabled(0, !m_editando);
}

void TfrmCertificado::inclui()
{
    // Must be set before the page changes: the currentChanged handler would otherwise look up the
    // password of the row still selected in the grid.
    m_editando = true;
    m_atual = {};
    habilita();
    pcCertificado->setCurrentIndex(1);
    mostraAtual();
}

void TfrmCertificado::leCertificado()
{
    if (!m_editando)
        return;
    const QString caminho = escolheArquivo ? escolheArquivo() : QString();
    if (caminho.isEmpty())
        return;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        Dialogos::erro(QStringLiteral("Não foi possível ler o arquivo do certificado."));
        return;
    }
    const QByteArray bytes = f.readAll();
    const std::optional<QString> senha = pedeSenha ? pedeSenha(QString()) : std::nullopt;
    if (!senha)
        return;
    // Nothing of the file is kept unless it opens with the password.
    Dialogos::protege([&] {
        const zk::esocial::InfoCertificado info = eSocial::leInfoCertificado(bytes, *senha);
        // Works on a copy and assigns it to m_atual last. If reading the file or preparing the
        // password throws, the record from an earlier successful read is still intact.
        eSocial::CertificadoDigital c = m_atual;
        c.dtCadastro = QDateTime::currentDateTime();
        c.certificado = bytes;
        c.caminho = caminho;
        c.descricao = info.titular;
        c.vencimento = info.validoAte.toLocalTime();
        c.senha = eSocial::senhaParaGravar(bytes, *senha);
        m_atual = c;
        // Has to come before addItems, since mostraAtual clears lbDados.
        mostraAtual();
        lbDados->addItems(eSocial::dadosCertificado(info));
    });
}

void TfrmCertificado::grava()
{
    if (!m_editando)
        return;
    if (m_atual.certificado.isEmpty()) {
        Dialogos::erro(QStringLiteral("Leia o certificado (arquivo .PFX) antes de gravar."));
        return;
    }
    int id = 0;
    // On failure the form stays in editing mode with m_atual untouched, so "&Grava" can be pressed
    // again without reading the file a second time.
    if (!Dialogos::protege([&] { id = eSocial::gravaCertificado(m_dm.dbTolvane(), m_atual); }))
        return;
    // Editing must end before carrega, or mostraAtual would keep showing the old m_atual and not
    // the row read back from the database.
    m_editando = false;
    habilita();
    carrega(id);
}

void TfrmCertificado::elimina()
{
    const int id = idAtual();
    if (id <= 0) {
        Dialogos::erro(QStringLiteral("Arquivo vazio."));
        return;
    }
    // "Não" is the default button, so a stray Enter does not delete.
    if (Dialogos::pergunta(QStringLiteral("Atenção"), QStringLiteral("Confirma eliminação do certificado atual?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    Dialogos::protege([&] { eSocial::eliminaCertificado(m_dm.dbTolvane(), id); });
    carrega();
}

void TfrmCertificado::seleciona()
{
    const int id = idAtual();
    if (id <= 0) {
        Dialogos::erro(QStringLiteral("Arquivo vazio."));
        return;
    }
    // Stored before accept() so that saida() already has the id when the opener's exec() returns.
    m_escolhido = id;
    accept();
}

void registraCertificado()
{
    Telas::registraTela<TfrmCertificado>(Chaves::Certificados);
}
