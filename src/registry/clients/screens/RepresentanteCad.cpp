#include "registry/clients/screens/RepresentanteCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralSistema.h"
#include "core/Instalacao.h"
#include "core/Selecao.h"
#include "platform/data/DataSet.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/DireitosClientes.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace P = RegistryPesquisa;

TfrmRepresentanteCad::TfrmRepresentanteCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent), m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Representantes / Vendedores");
    p.lista.tabela = QStringLiteral("REPRESENTANTE");
    p.lista.chave = {QStringLiteral("ID_REPRESENTANTE")};
    // The unfiltered list shows every company's; a search only the selected one's.
    p.lista.condicoesDoFiltro = QStringLiteral("ID_EMPRESA = :ID_EMPRESA");
    p.lista.parametrosDoFiltro = {{QStringLiteral("ID_EMPRESA"), dm.IdEmpresaSel}};
    p.gerador = QStringLiteral("CODIGO_REPRESENTANTE");
    P::Item codigo{QStringLiteral("1 - Código"), QStringLiteral("ID_REPRESENTANTE"), P::Comparacao::MaiusculaColacao,
                   true};
    p.itens = {codigo,
               {QStringLiteral("2 - Razão Social"), QStringLiteral("RAZAO_SOCIAL"), P::Comparacao::MaiusculaColacao},
               {QStringLiteral("3 - CPF/CNPJ"), QStringLiteral("CNPJ_CPF"), P::Comparacao::MaiusculaColacao}};
    p.itemInicial = 1;
    p.escolheItem = [](const QString& t) {
        if (!P::soDigitos(t))
            return 1;
        return t.size() <= 6 ? 0 : 2;
    };
    p.colunas = {
        {QStringLiteral("ID_REPRESENTANTE"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70},
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social/Nome"), {}, Qt::AlignLeft, 380},
        {QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ/CPF"), &CadastrosClientes::formataCPFCNPJ}};
    p.colunasRelatorio = {p.colunas[0],
                          {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")},
                          {QStringLiteral("CNPJ_CPF"), QStringLiteral("CPF/CGC"), &CadastrosClientes::formataCPFCNPJ},
                          {QStringLiteral("TELEFONE"), QStringLiteral("Telefone(s)")},
                          {QStringLiteral("CONTATO"), QStringLiteral("Contato")}};
    p.direito = &DireitosClientes::VerifRepresentantes;
    p.eliminacao = Eliminacao::Comum;
    p.referencias = CadastrosClientes::referenciasRepresentante();
    p.confirmaAntesDasReferencias = true;
    p.navegador = true;
    p.duploCliqueAltera = true;
    p.setasMovemLinha = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Representantes");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE REPRESENTANTES");
    p.selecao = [this](const QVariantMap& l) {
        m_dm.selecao().IdRepresentanteSel = l.value(QStringLiteral("ID_REPRESENTANTE")).toInt();
    };
    configura(std::move(p));

    auto* f = new QFormLayout;
    // As a child layout: the row labels the form creates need its widget.
    qobject_cast<QBoxLayout*>(areaManutencao()->layout())->addLayout(f);
    auto linha = [&](const QString& nome, const QString& rotulo, const QString& campo, int tamanho) {
        auto* e = new QLineEdit(areaManutencao());
        e->setObjectName(nome);
        e->setMaxLength(tamanho);
        f->addRow(rotulo, e);
        if (!campo.isEmpty())
            binder().bind(e, campo);
        return e;
    };
    dbeRazaoSocial = linha(QStringLiteral("dbeRazaoSocial"), QStringLiteral("Razão Social/Nome"),
                           QStringLiteral("RAZAO_SOCIAL"), 82);
    zk::grid::upperCaseEntry(dbeRazaoSocial);
    zk::grid::upperCaseEntry(
        linha(QStringLiteral("dbeFantasia"), QStringLiteral("Fantasia"), QStringLiteral("FANTASIA"), 82));
    zk::grid::upperCaseEntry(
        linha(QStringLiteral("dbeEndereco"), QStringLiteral("Endereço"), QStringLiteral("ENDERECO"), 100));
    zk::grid::upperCaseEntry(linha(QStringLiteral("dbeBairro"), QStringLiteral("Bairro"), QStringLiteral("BAIRRO"), 25));
    auto* cep = linha(QStringLiteral("dbeCEP"), QStringLiteral("CEP"), QStringLiteral("CEP"), 8);
    zk::grid::digitsEntry(cep, 8);
    auto* correios = new QToolButton(areaManutencao());
    correios->setObjectName(QStringLiteral("imgCorreios"));
    correios->setText(QStringLiteral("Busca CEP"));
    f->addRow(QString(), correios);
    connect(correios, &QToolButton::clicked, this, [] {
        Geral::ChamaSite(Instalacao::valor(QStringLiteral("EnderecoBuscaCEP"),
                                           QStringLiteral("https://buscacepinter.correios.com.br/app/endereco/index.php")));
    });
    dbeEstado = new QComboBox(areaManutencao());
    dbeEstado->setObjectName(QStringLiteral("dbeEstado"));
    dbeEstado->addItems(CadastrosClientes::estados());
    f->addRow(QStringLiteral("Estado"), dbeEstado);
    binder().bind(dbeEstado, QStringLiteral("ESTADO"));
    auto* cidade = new QWidget(areaManutencao());
    auto* hc = new QHBoxLayout(cidade);
    hc->setContentsMargins(0, 0, 0, 0);
    dbeCidade = new QLineEdit(cidade);
    dbeCidade->setObjectName(QStringLiteral("dbeCidade"));
    zk::grid::digitsEntry(dbeCidade, 9);
    dbeCidade->setMaximumWidth(90);
    bbCidade = new QToolButton(cidade);
    bbCidade->setObjectName(QStringLiteral("bbCidade"));
    bbCidade->setText(QStringLiteral("..."));
    lNomeCidade = new QLabel(cidade);
    lNomeCidade->setObjectName(QStringLiteral("lNomeCidade"));
    hc->addWidget(dbeCidade);
    hc->addWidget(bbCidade);
    hc->addWidget(lNomeCidade, 1);
    f->addRow(QStringLiteral("Cidade"), cidade);
    binder().bind(dbeCidade, QStringLiteral("CIDADE"));
    connect(bbCidade, &QToolButton::clicked, this, &TfrmRepresentanteCad::escolheCidade);
    connect(dbeCidade, &QLineEdit::editingFinished, this, &TfrmRepresentanteCad::mostraCidade);
    dbeCNPJ = linha(QStringLiteral("dbeCNPJ"), QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJ_CPF"), 14);
    zk::grid::upperCaseEntry(dbeCNPJ);
    connect(dbeCNPJ, &QLineEdit::editingFinished, this, &TfrmRepresentanteCad::verificaCNPJ);
    zk::grid::upperCaseEntry(linha(QStringLiteral("dbeContato"), QStringLiteral("Contato"), QStringLiteral("CONTATO"), 20));
    linha(QStringLiteral("dbeTelefone"), QStringLiteral("Telefone"), QStringLiteral("TELEFONE"), 40);
    zk::grid::lowerCaseEntry(linha(QStringLiteral("dbeEmail"), QStringLiteral("E-Mail"), QStringLiteral("E_MAIL"), 50));
    zk::grid::lowerCaseEntry(
        linha(QStringLiteral("dbeHomePage"), QStringLiteral("Home Page"), QStringLiteral("HOME_PAGE"), 60));
    auto* comissao = new QDoubleSpinBox(areaManutencao());
    comissao->setObjectName(QStringLiteral("dbePorcento"));
    comissao->setRange(0, 100);
    comissao->setDecimals(2);
    f->addRow(QStringLiteral("Comissão (%)"), comissao);
    binder().bind(comissao, QStringLiteral("PORCENTO"));
    // Right arrow in the city box opens the picker.
    dbeCidade->installEventFilter(this);
    aoMudarEstado(false);
}

void TfrmRepresentanteCad::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.IdEmpresaSel);
    protege([&] {
        ds.setValue(QStringLiteral("CIDADE"), m_dm.parametro(QStringLiteral("CIDADE_PADRAO")));
        ds.setValue(QStringLiteral("ESTADO"), m_dm.parametro(QStringLiteral("ESTADO_PADRAO")));
    });
}

void TfrmRepresentanteCad::aoMudarEstado(bool editando)
{
    bbCidade->setEnabled(editando);
    if (!editando)
        mostraCidade();
}

void TfrmRepresentanteCad::aoCarregarRegistro()
{
    mostraCidade();
}

QWidget* TfrmRepresentanteCad::primeiroCampo() const
{
    return dbeRazaoSocial;
}

void TfrmRepresentanteCad::verificaCNPJ()
{
    if (!editando())
        return;
    const QString msg = CadastrosClientes::verificaCNPJCPF(dbeCNPJ->text());
    if (msg.isEmpty())
        return;
    Dialogos::erro(msg);
    dbeCNPJ->setFocus();
}

void TfrmRepresentanteCad::mostraCidade()
{
    lNomeCidade->clear();
    const int id = dbeCidade->text().toInt();
    if (id <= 0)
        return;
    protege([&] {
        const QString nome = CadastrosClientes::nomeCidade(conexao(), id);
        lNomeCidade->setText(nome);
        if (nome.isEmpty() && editando()) {
            Dialogos::erro(QStringLiteral("Cidade não cadastrada"));
            dbeCidade->setFocus();
        }
    });
}

void TfrmRepresentanteCad::escolheCidade()
{
    if (!editando())
        return;
    const int id = TfrmCidadesCad::escolhe(m_dm, dbeEstado->currentText(), this);
    if (id > 0)
        dbeCidade->setText(QString::number(id));
    dbeCidade->setFocus();
    mostraCidade();
}

bool TfrmRepresentanteCad::validaGravacao()
{
    return validaPelasRegras(
        [this] { CadastrosClientes::validaRepresentante(dbeRazaoSocial->text(), dbeCNPJ->text()); },
        [this](const QString& campo) -> QWidget* {
            return campo == QStringLiteral("CNPJ_CPF") ? dbeCNPJ : dbeRazaoSocial;
        });
}

void TfrmRepresentanteCad::antesDeGravar()
{
    registro().setValue(QStringLiteral("CNPJ_CPF"), Geral::NormalizaCNPJ(dbeCNPJ->text()));
}

bool TfrmRepresentanteCad::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == dbeCidade && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right &&
        editando()) {
        escolheCidade();
        return true;
    }
    return RegistryScreen::eventFilter(alvo, e);
}
