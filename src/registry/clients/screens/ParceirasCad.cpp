#include "registry/clients/screens/ParceirasCad.h"

#include "registry/clients/screens/ConsultaCNPJTela.h"
#include "registry/clients/screens/ListaEmpresas.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "core/Selecao.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/ClienteCNPJ.h"
#include "registry/clients/ClienteRegras.h"
#include "registry/clients/ClienteVinculos.h"
#include "registry/clients/ParceirasRegras.h"
#include "registry/clients/screens/CNAECad.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace P = RegistryPesquisa;

TfrmSubContratada::TfrmSubContratada(TDMBase& dm, QWidget* parent) : RegistryScreen(dm.dbTolvane(), parent), m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de SubContratadas");
    p.lista.tabela = QStringLiteral("SUBCONTRATADA");
    p.lista.chave = {QStringLiteral("ID_SUBCONTRATADA")};
    p.gerador = QStringLiteral("CODIGO_SUBCONTRATADA");
    ListaEmpresas::configura(p, { QStringLiteral("ID_SUBCONTRATADA"), 420, QStringLiteral("CNPJ/CPF"), 150 });
    p.imprime = false;
    p.selecao = [this](const QVariantMap& l) {
        m_dm.selecao().IdSubContratadaSel = l.value(QStringLiteral("ID_SUBCONTRATADA")).toInt();
    };
    p.regras.grava
        = [this](zk::data::Connection& c, const QVariantMap& v, bool novo) { return gravaParceira(c, v, novo); };
    p.regras.elimina = [](zk::data::Connection& c, const QVariantMap& v) {
        ParceirasRegras::eliminaParceira(c, v.value(QStringLiteral("ID_SUBCONTRATADA")).toInt());
    };
    p.regras.espera.clear(); // the partner's save is quick: no wait window
    configura(std::move(p));
    ListaEmpresas::tituloPorItem(this, cbPesquisa(), grade()->model());

    QWidget* a = areaManutencao();
    auto* f = new QFormLayout;
    // As a child layout: the row labels the form creates need its widget.
    qobject_cast<QBoxLayout*>(a->layout())->addLayout(f);
    dbeCNPJ = texto(QStringLiteral("CNPJ_CPF"), 18, true);
    dbeCNPJ->setObjectName(QStringLiteral("dbeCNPJ"));
    bbCNPJ = new QPushButton(QStringLiteral("Consulta CNPJ"), a);
    bbCNPJ->setObjectName(QStringLiteral("bbCNPJ"));
    lTipoInscricao = new QLabel(a);
    lTipoInscricao->setObjectName(QStringLiteral("lTipoInscricao"));
    binder().bind(lTipoInscricao, QStringLiteral("TPINSC"), [](const QVariant& v) {
        return v.toInt() == 1 ? QStringLiteral("CNPJ") : v.toInt() == 2 ? QStringLiteral("CPF") : QString();
    });
    f->addRow(QStringLiteral("CNPJ / CPF "), linha(a, {dbeCNPJ, bbCNPJ}));
    f->addRow(QStringLiteral("Tipo de Inscrição:"), lTipoInscricao);
    connect(bbCNPJ, &QPushButton::clicked, this, &TfrmSubContratada::bbCNPJClick);
    connect(dbeCNPJ, &QLineEdit::textChanged, this,
        [this](const QString& t) { bbCNPJ->setEnabled(Geral::NormalizaCNPJ(t).size() == 14 && editando()); });
    connect(dbeCNPJ, &QLineEdit::returnPressed, this, &TfrmSubContratada::bbCNPJClick);
    anexaCopiarColar(dbeCNPJ);
    dbeRazaoSocial = texto(QStringLiteral("RAZAO_SOCIAL"), 80, true);
    dbeRazaoSocial->setObjectName(QStringLiteral("dbeRazaoSocial"));
    f->addRow(QStringLiteral("Razão Social"), dbeRazaoSocial);
    f->addRow(QStringLiteral("Fantasia"), texto(QStringLiteral("FANTASIA"), 80, true));
    f->addRow(QStringLiteral("Endereço"), texto(QStringLiteral("ENDERECO"), 100, true));
    f->addRow(QStringLiteral("Bairro"), texto(QStringLiteral("BAIRRO"), 50, true));
    f->addRow(QStringLiteral("CEP"), texto(QStringLiteral("CEP"), 8));
    auto* estado = new QComboBox(a);
    estado->setObjectName(QStringLiteral("dbeEstado"));
    estado->addItems(CadastrosClientes::estados());
    binder().bind(estado, QStringLiteral("ESTADO"));
    f->addRow(QStringLiteral("Estado"), estado);
    dbeCidade = texto(QStringLiteral("CIDADE"), 10);
    dbeCidade->setObjectName(QStringLiteral("dbeCidade"));
    dbeCidade->setValidator(new QIntValidator(0, 999999999, dbeCidade));
    bCidade = new QPushButton(QStringLiteral("..."), a);
    bCidade->setObjectName(QStringLiteral("bCidade"));
    lCidade = new QLabel(a);
    lCidade->setObjectName(QStringLiteral("lCidade"));
    f->addRow(QStringLiteral("Cidade"), linha(a, {dbeCidade, bCidade, lCidade}));
    connect(bCidade, &QPushButton::clicked, this, [this, estado] {
        if (!editando())
            return;
        const int id = TfrmCidadesCad::escolhe(m_dm, estado->currentText(), this);
        if (id > 0)
            registro().setValue(QStringLiteral("CIDADE"), id);
        MostraCidade();
    });
    connect(dbeCidade, &QLineEdit::editingFinished, this, [this] {
        if (!dbeCidade->text().isEmpty())
            MostraCidade();
    });
    f->addRow(QStringLiteral("Telefone"), texto(QStringLiteral("TELEFONE"), 40));
    f->addRow(QStringLiteral("E-Mail"), texto(QStringLiteral("E_MAIL"), 100));
    f->addRow(QStringLiteral("Home Page"), texto(QStringLiteral("HOME_PAGE"), 60));
    f->addRow(QStringLiteral("Contato"), texto(QStringLiteral("CONTATO"), 60));
    meCodigo = new QLineEdit(a);
    meCodigo->setObjectName(QStringLiteral("meCodigo"));
    zk::grid::digitsEntry(meCodigo, 7);
    bCNAE = new QPushButton(QStringLiteral("..."), a);
    bCNAE->setObjectName(QStringLiteral("bCNAE"));
    lCNAE = new QLabel(a);
    lCNAE->setObjectName(QStringLiteral("lCNAE"));
    f->addRow(QStringLiteral("CNAE"), linha(a, {meCodigo, bCNAE, lCNAE}));
    connect(meCodigo, &QLineEdit::editingFinished, this, [this] {
        if (!meCodigo->text().isEmpty())
            MostraCNAE();
    });
    connect(bCNAE, &QPushButton::clicked, this, [this] {
        if (!editando())
            return;
        {
            TfrmCNAECad t(m_dm, this);
            t.mostraSelecao(true);
            t.exec();
        }
        if (!m_dm.IdCNAE.isEmpty())
            meCodigo->setText(m_dm.IdCNAE);
        if (!meCodigo->text().isEmpty())
            MostraCNAE();
    });
    edtRisco = new QSpinBox(a);
    edtRisco->setObjectName(QStringLiteral("edtRisco"));
    edtRisco->setRange(0, 9);
    f->addRow(QStringLiteral("Grau de Risco"), edtRisco);
    edtGrupo = new QLineEdit(a);
    edtGrupo->setObjectName(QStringLiteral("edtGrupo"));
    zk::grid::upperCaseEntry(edtGrupo);
    f->addRow(QStringLiteral("Grupo CIPA"), edtGrupo);
    auto* obs = new QPlainTextEdit(a);
    obs->setObjectName(QStringLiteral("dbeCNAE_OBS"));
    obs->setMaximumHeight(50);
    binder().bind(obs, QStringLiteral("CNAE_OBS"));
    f->addRow(QStringLiteral("OBS do CNAE"), obs);
    f->addRow(QStringLiteral("Responsável Legal"), texto(QStringLiteral("RESPONSAVEL"), 80, true));
    f->addRow(QStringLiteral("NIT"), texto(QStringLiteral("NIT"), 20));
    auto* cad = new QLabel(a);
    binder().bind(cad, QStringLiteral("DATA_CADASTRO"), [](const QVariant& v) {
        return v.toDateTime().isValid() ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString();
    });
    f->addRow(QStringLiteral("Data do Cadastro"), cad);
    // The rules name the code, risk and group boxes, which no column binds.
    associaCampo(QStringLiteral("CNAE"), meCodigo);
    associaCampo(QStringLiteral("RISCO"), edtRisco);
    associaCampo(QStringLiteral("GRUPO"), edtGrupo);
    associaCampo(QStringLiteral("RAZAO_SOCIAL"), dbeRazaoSocial);
    associaCampo(QStringLiteral("CNPJ_CPF"), dbeCNPJ);
    associaCampo(QStringLiteral("TPINSC"), dbeCNPJ);
    aoMudarEstado(false);
}

int TfrmSubContratada::escolhe(TDMBase& dm, int idAtual, QWidget* parent)
{
    dm.selecao().IdSubContratadaSel = qMax(0, idAtual);
    TfrmSubContratada t(dm, parent);
    t.mostraSelecao(true);
    t.exec();
    return dm.selecao().IdSubContratadaSel;
}

QLineEdit* TfrmSubContratada::texto(const QString& coluna, int tamanho, bool maiusculas)
{
    auto* e = new QLineEdit(areaManutencao());
    e->setObjectName(QStringLiteral("dbe") + coluna);
    e->setMaxLength(tamanho);
    if (maiusculas)
        zk::grid::upperCaseEntry(e);
    binder().bind(e, coluna);
    return e;
}

// The wait window covers the opening of the list.
void TfrmSubContratada::antesDeAbrir()
{
    Geral::Aguarde(QStringLiteral("Processando SUBCONTRATADAs..."));
}

void TfrmSubContratada::aposAbrir()
{
    Geral::Aguarde(QString());
    // Start on the partner the caller's box holds.
    if (m_dm.selecao().IdSubContratadaSel > 0) {
        const int r = lista().find([this](int row) {
            return lista().value(row, QStringLiteral("ID_SUBCONTRATADA")).toInt() == m_dm.selecao().IdSubContratadaSel;
        });
        if (r >= 0)
            grade()->setCurrentRow(r);
    }
    bbCNPJ->setEnabled(false);
    mePesquisa()->setFocus();
}

void TfrmSubContratada::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("DATA_CADASTRO"), QDateTime::currentDateTime());
}

void TfrmSubContratada::aoMudarEstado(bool ed)
{
    meCodigo->setEnabled(ed);
    bCNAE->setEnabled(ed);
    bCidade->setEnabled(ed);
    edtRisco->setReadOnly(!ed);
    edtGrupo->setReadOnly(!ed);
    if (!ed) {
        bbCNPJ->setEnabled(false);
        MostraCNAE();
        MostraCidade();
    }
}

void TfrmSubContratada::aoCarregarRegistro()
{
    MostraCNAE();
    MostraCidade();
}

void TfrmSubContratada::aoIncluir()
{
    Incluindo = true;
    meCodigo->clear();
    lCNAE->clear();
    lCidade->clear();
    edtRisco->setValue(0);
    edtGrupo->clear();
    dbeCNPJ->setFocus();
}

void TfrmSubContratada::aoAlterar()
{
    Incluindo = false;
    dbeRazaoSocial->setEnabled(true);
    bbCNPJ->setEnabled(Geral::NormalizaCNPJ(registro().value(QStringLiteral("CNPJ_CPF")).toString()).size() == 14);
    dbeCNPJ->setFocus();
}

void TfrmSubContratada::aoCancelar()
{
    bbCNPJ->setEnabled(false);
    MostraCNAE();
    MostraCidade();
}

QWidget* TfrmSubContratada::primeiroCampo() const
{
    return dbeCNPJ;
}

bool TfrmSubContratada::MostraCNAE()
{
    if (!editando())
        meCodigo->setText(registro().isOpen() ? registro().value(QStringLiteral("CNAE")).toString() : QString());
    lCNAE->clear();
    edtRisco->setValue(0);
    edtGrupo->clear();
    std::optional<ClienteVinculos::Atividade> at;
    if (!protege([&] { at = ClienteVinculos::atividade(conexao(), Geral::soNumeros(meCodigo->text())); }))
        return false;
    if (at) {
        lCNAE->setText(at->descricao);
        edtRisco->setValue(at->risco);
        edtGrupo->setText(at->grupo);
        return true;
    }
    if (editando() && !meCodigo->text().isEmpty()) {
        Dialogos::erro(QStringLiteral("CNAE não cadastrado"));
        meCodigo->setFocus();
        return false;
    }
    return true;
}

void TfrmSubContratada::MostraCidade()
{
    lCidade->clear();
    const int id = dbeCidade->text().toInt();
    if (id <= 0)
        return;
    std::optional<QString> d;
    if (!protege([&] { d = ClienteVinculos::descricao(conexao(), ClienteVinculos::Vinculo::Cidade, id); }))
        return;
    if (d) {
        lCidade->setText(*d);
    } else if (editando()) {
        Dialogos::erro(QStringLiteral("Cidade não cadastrada"));
        dbeCidade->setFocus();
    }
}

void TfrmSubContratada::bbCNPJClick()
{
    const auto d = ConsultaCNPJTela::consulta(conexao(), registro(), editando(), dbeCNPJ,
        QStringLiteral("Tabela de subcontratadas não está no modo de inclusão/alteração."));
    if (!d)
        return;
    meCodigo->setText(d->cnae);
    MostraCidade();
    MostraCNAE();
    focusNextChild();
}

QVariant TfrmSubContratada::gravaParceira(zk::data::Connection& c, const QVariantMap& valores, bool novo)
{
    ParceirasRegras::Parceira p;
    p.campos = valores;
    p.cnae = meCodigo->text();
    p.risco = edtRisco->value();
    p.grupoCipa = edtGrupo->text();
    p.carregados = ParceirasRegras::carregadosDoRegistro(registro());
    m_gravados = ParceirasRegras::salvaParceira(c, p, novo);
    return m_gravados.value(QStringLiteral("ID_SUBCONTRATADA"));
}

QVariantMap TfrmSubContratada::valoresEditados() const
{
    return ParceirasRegras::camposDoRegistro(const_cast<TfrmSubContratada*>(this)->registro());
}

void TfrmSubContratada::aoRecusarGravacao(const zk::ValidationError& e)
{
    // A number of a known length settles the kind of inscription left empty.
    if (e.field() == QStringLiteral("CNPJ_CPF") && registro().value(QStringLiteral("TPINSC")).isNull()) {
        const int n = Geral::NormalizaCNPJ(dbeCNPJ->text()).size();
        if (n == 11 || n == 14)
            registro().setValue(QStringLiteral("TPINSC"), n == 11 ? 2 : 1);
    }
}

void TfrmSubContratada::recarregaPelaChave(const QVariant& chave, bool novo)
{
    if (novo) {
        recarrega();
        const int id = chave.toInt();
        const int r = lista().find([&](int x) { return lista().value(x, QStringLiteral("ID_SUBCONTRATADA")).toInt() == id; });
        if (r >= 0)
            grade()->setCurrentRow(r);
    } else {
        lista().setRowValues(linhaAtual(), m_gravados);
        carregaPorChave(chave);
    }
    Incluindo = false;
    aoCarregarRegistro();
    bbCNPJ->setEnabled(false);
}

void TfrmSubContratada::aposEliminar()
{
    Incluindo = false;
    recarrega();
    pcEmpresa()->setCurrentIndex(0);
}
