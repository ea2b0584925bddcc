#include "admin/screens/FuncionarioCad.h"

#include "admin/EmpresaRegras.h"
#include "admin/screens/FuncionariosCadImp.h"
#include "admin/screens/FuncoesEmpresaCad.h"
#include "admin/screens/SetoresEmpresaCad.h"
#include "admin/screens/TelasEmpresa.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Selecao.h"
#include "core/screens/Estilo.h"
#include "platform/data/DataSet.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace P = RegistryPesquisa;

namespace {
const QString kData = QStringLiteral("dd/MM/yyyy");

QLineEdit* caixa(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

QToolButton* botaoPick(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

int inteiro(const QLineEdit* e)
{
    return e->text().trimmed().toInt();
}
} // namespace

TfrmFuncionarioCad::TfrmFuncionarioCad(TDMBase& dm, QWidget* parent) : RegistryScreen(dm.dbTolvane(), parent), m_dm(dm)
{
    const bool primeiroUso = EmpresaRegras::operadoresVazios(dm.dbTolvane());
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Usuários");
    p.lista.tabela = QStringLiteral("FUNCIONARIOS");
    p.lista.chave = {QStringLiteral("CODIGO")};
    p.lista.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA");
    p.lista.parametros = {{QStringLiteral("EMPRESA"), dm.IdEmpresaSel}};
    p.gerador = QStringLiteral("CODIGO_FUNCIONARIO");
    p.itens = {{QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::MaiusculaColacao, true},
               {QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao},
               {QStringLiteral("Matrícula"), QStringLiteral("MATRICULA"), P::Comparacao::MaiusculaColacao, true}};
    p.itemInicial = 1;
    p.colunas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70},
                 {QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft, 420}};
    p.direito = [this, primeiroUso] { return primeiroUso || m_dm.Direitos.VerifFuncionarios; };
    p.duploCliqueAltera = true;
    p.selecao
        = [this](const QVariantMap& l) { m_dm.selecao().IdFuncionarioSel = l.value(QStringLiteral("CODIGO")).toInt(); };
    // The listing has its own screen with department and position choices.
    p.impressaoPropria = [this] { imprimeListagem(); };
    configura(std::move(p));

    QWidget* a = areaManutencao();
    auto* g = new QGridLayout;
    // As a child layout: it takes its widget's spacing between the rows.
    qobject_cast<QBoxLayout*>(a->layout())->addLayout(g);
    int linha = 0;
    const auto rotulo = [&](const QString& t, int col) { g->addWidget(new QLabel(t, a), linha, col); };
    const auto comNome = [&](QLineEdit* e, QToolButton* b, QLabel* l) {
        auto* w = new QWidget(a);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e);
        h->addWidget(b);
        h->addWidget(l, 1);
        return w;
    };

    dbeNome = caixa(a, "dbeNome", 60);
    zk::grid::upperCaseEntry(dbeNome);
    rotulo(QStringLiteral("Nome"), 0);
    g->addWidget(dbeNome, linha++, 1, 1, 3);
    dbeMatricula = caixa(a, "dbeMatricula", 0);
    zk::grid::digitsEntry(dbeMatricula, 9);
    dbeIdentidade = caixa(a, "dbeIdentidade", 15);
    rotulo(QStringLiteral("Matrícula"), 0);
    g->addWidget(dbeMatricula, linha, 1);
    rotulo(QStringLiteral("Identidade"), 2);
    g->addWidget(dbeIdentidade, linha++, 3);

    dbeCodigoFuncao = caixa(a, "dbeCodigoFuncao", 0);
    zk::grid::digitsEntry(dbeCodigoFuncao, 9);
    bbFuncao = botaoPick(a, "bbFuncao");
    lFuncao = new QLabel(a);
    lFuncao->setObjectName(QStringLiteral("lFuncao"));
    rotulo(QStringLiteral("Cargo"), 0);
    g->addWidget(comNome(dbeCodigoFuncao, bbFuncao, lFuncao), linha++, 1, 1, 3);
    dbeCodigoSetor = caixa(a, "dbeCodigoSetor", 0);
    zk::grid::digitsEntry(dbeCodigoSetor, 9);
    bbSetor = botaoPick(a, "bbSetor");
    lSetor = new QLabel(a);
    lSetor->setObjectName(QStringLiteral("lSetor"));
    rotulo(QStringLiteral("Setor"), 0);
    g->addWidget(comNome(dbeCodigoSetor, bbSetor, lSetor), linha++, 1, 1, 3);

    dbeCPF = caixa(a, "dbeCPF", 0);
    zk::grid::digitsEntry(dbeCPF, 11);
    dbeDataNasc = caixa(a, "dbeDataNasc", 0);
    dbeDataNasc->setInputMask(QStringLiteral("99/99/9999;_"));
    rotulo(QStringLiteral("CPF"), 0);
    g->addWidget(dbeCPF, linha, 1);
    rotulo(QStringLiteral("Data Nascimento"), 2);
    g->addWidget(dbeDataNasc, linha++, 3);
    dbeEndereco = caixa(a, "dbeEndereco", 60);
    rotulo(QStringLiteral("Endereço"), 0);
    g->addWidget(dbeEndereco, linha++, 1, 1, 3);
    dbeBairro = caixa(a, "dbeBairro", 30);
    dbeCEP = caixa(a, "dbeCEP", 0);
    zk::grid::digitsEntry(dbeCEP, 8);
    rotulo(QStringLiteral("Bairro"), 0);
    g->addWidget(dbeBairro, linha, 1);
    rotulo(QStringLiteral("CEP"), 2);
    g->addWidget(dbeCEP, linha++, 3);
    dbeEstado = new QComboBox(a);
    dbeEstado->setObjectName(QStringLiteral("dbeEstado"));
    dbeEstado->addItems(EmpresaRegras::estados());
    rotulo(QStringLiteral("Estado"), 0);
    g->addWidget(dbeEstado, linha++, 1);
    dbeCidade = caixa(a, "dbeCidade", 0);
    zk::grid::digitsEntry(dbeCidade, 9);
    bbCidade = botaoPick(a, "bbCidade");
    lCidade = new QLabel(a);
    lCidade->setObjectName(QStringLiteral("lCidade"));
    rotulo(QStringLiteral("Cidade"), 0);
    g->addWidget(comNome(dbeCidade, bbCidade, lCidade), linha++, 1, 1, 3);
    dbeQtdFilhos = caixa(a, "dbeQtdFilhos", 0);
    zk::grid::digitsEntry(dbeQtdFilhos, 3);
    dbeTelefone = caixa(a, "dbeTelefone", 60);
    rotulo(QStringLiteral("Qtd. Filhos"), 0);
    g->addWidget(dbeQtdFilhos, linha, 1);
    rotulo(QStringLiteral("Telefone"), 2);
    g->addWidget(dbeTelefone, linha++, 3);
    dbeEscolaridade = caixa(a, "dbeEscolaridade", 30);
    rotulo(QStringLiteral("Escolaridade"), 0);
    g->addWidget(dbeEscolaridade, linha++, 1, 1, 3);
    dbeSexo = new QComboBox(a);
    dbeSexo->setObjectName(QStringLiteral("dbeSexo"));
    dbeSexo->addItem(QStringLiteral("Masculino"), QStringLiteral("M"));
    dbeSexo->addItem(QStringLiteral("Feminino"), QStringLiteral("F"));
    dbeEstadoCivil = new QComboBox(a);
    dbeEstadoCivil->setObjectName(QStringLiteral("dbeEstadoCivil"));
    const QList<QPair<QString, QString>> civis = {
        {QStringLiteral("S"), QStringLiteral("Solteiro(a)")},  {QStringLiteral("C"), QStringLiteral("Casado(a)")},
        {QStringLiteral("V"), QStringLiteral("Viúvo(a)")},     {QStringLiteral("E"), QStringLiteral("Separado(a)")},
        {QStringLiteral("D"), QStringLiteral("Divorciado(a)")}, {QStringLiteral("A"), QStringLiteral("União Estável")}};
    for (const auto& c : civis)
        dbeEstadoCivil->addItem(c.second, c.first);
    rotulo(QStringLiteral("Sexo"), 0);
    g->addWidget(dbeSexo, linha, 1);
    rotulo(QStringLiteral("Estado Civil:"), 2);
    g->addWidget(dbeEstadoCivil, linha++, 3);
    g->setRowStretch(linha, 1);

    binder().bind(dbeNome, QStringLiteral("NOME"));
    binder().bind(dbeMatricula, QStringLiteral("MATRICULA"));
    binder().bind(dbeIdentidade, QStringLiteral("IDENTIDADE"));
    binder().bind(dbeCodigoFuncao, QStringLiteral("CODIGO_FUNCAO"));
    binder().bind(dbeCodigoSetor, QStringLiteral("CODIGO_SETOR"));
    binder().bind(dbeCPF, QStringLiteral("CPF"));
    binder().bind(dbeEndereco, QStringLiteral("ENDERECO"));
    binder().bind(dbeBairro, QStringLiteral("BAIRRO"));
    binder().bind(dbeCEP, QStringLiteral("CEP"));
    binder().bind(dbeEstado, QStringLiteral("ESTADO"));
    binder().bind(dbeCidade, QStringLiteral("CIDADE"));
    binder().bind(dbeQtdFilhos, QStringLiteral("QTD_FILHOS"));
    binder().bind(dbeTelefone, QStringLiteral("TELEFONE"));
    binder().bind(dbeEscolaridade, QStringLiteral("ESCOLARIDADE"));
    binder().bind(dbeSexo, QStringLiteral("SEXO"));
    binder().bind(dbeEstadoCivil, QStringLiteral("ESTADO_CIVIL"));

    connect(bbFuncao, &QToolButton::clicked, this, &TfrmFuncionarioCad::escolheFuncao);
    connect(bbSetor, &QToolButton::clicked, this, &TfrmFuncionarioCad::escolheSetor);
    connect(bbCidade, &QToolButton::clicked, this, &TfrmFuncionarioCad::escolheCidade);
    connect(dbeCodigoFuncao, &QLineEdit::editingFinished, this, [this] {
        if (!dbeCodigoFuncao->text().isEmpty())
            MostraFuncao(true);
    });
    connect(dbeCodigoSetor, &QLineEdit::editingFinished, this, [this] {
        if (!dbeCodigoSetor->text().isEmpty())
            MostraSetor(true);
    });
    connect(dbeCidade, &QLineEdit::editingFinished, this, [this] {
        if (!dbeCidade->text().isEmpty())
            MostraCidade(true);
    });
    connect(dbeCPF, &QLineEdit::editingFinished, this, [this] {
        if (!editando())
            return;
        const QString m = EmpresaRegras::verificaCPF(dbeCPF->text());
        if (!m.isEmpty()) {
            Dialogos::erro(m);
            dbeCPF->setFocus();
        }
    });
    connect(&registro(), &zk::data::DataSet::currentRowChanged, this, [this] { mostraDataNasc(); });
    connect(&registro(), &zk::data::DataSet::rowsReset, this, [this] { mostraDataNasc(); });
    Geral::CriaFundo(this);
    aoMudarEstado(false);
}

void TfrmFuncionarioCad::showEvent(QShowEvent* e)
{
    RegistryScreen::showEvent(e);
    if (!m_primeiraExibicao)
        return;
    m_primeiraExibicao = false;
    // Staff is listed whole at first: "Sim" unticked, typing only moves the row.
    if (auto* sim = findChild<QCheckBox*>(QStringLiteral("cbForma")))
        sim->setChecked(false);
    Geral::Retira3D(this);
}

void TfrmFuncionarioCad::novoRegistro(zk::data::DataSet& ds)
{
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.IdEmpresaSel);
    const EmpresaRegras::PadroesEndereco p =
        EmpresaRegras::padroesEndereco(m_dm.dbTolvane(), m_dm.IdEmpresaSel, m_dm.IdUsuarioSel);
    if (!p.estado.toString().trimmed().isEmpty())
        ds.setValue(QStringLiteral("ESTADO"), p.estado.toString().trimmed());
    if (p.cidade.toInt() > 0)
        ds.setValue(QStringLiteral("CIDADE"), p.cidade.toInt());
}

void TfrmFuncionarioCad::aoMudarEstado(bool ed)
{
    for (QWidget* w : {static_cast<QWidget*>(bbFuncao), static_cast<QWidget*>(bbSetor),
                       static_cast<QWidget*>(bbCidade), static_cast<QWidget*>(dbeEstado)})
        w->setEnabled(ed);
    dbeDataNasc->setReadOnly(!ed);
    if (!ed) {
        mostraDataNasc();
        mostraNomes();
    }
}

void TfrmFuncionarioCad::aoCarregarRegistro()
{
    mostraDataNasc();
    mostraNomes();
}

void TfrmFuncionarioCad::aoIncluir()
{
    dbeDataNasc->clear();
    lFuncao->clear();
    lSetor->clear();
    MostraCidade(false);
}

void TfrmFuncionarioCad::aoCancelar()
{
    mostraNomes();
}

void TfrmFuncionarioCad::aposEliminar()
{
    mostraNomes();
}

void TfrmFuncionarioCad::aoMudarAba(int aba)
{
    if (aba == 1) {
        mostraNomes();
        return;
    }
    // Back on the list: by name again, over the reloaded staff.
    if (cbPesquisa()->currentIndex() != 1)
        cbPesquisa()->setCurrentIndex(1);
    else
        recarrega();
    mePesquisa()->setFocus();
}

QWidget* TfrmFuncionarioCad::primeiroCampo() const
{
    return dbeNome;
}

void TfrmFuncionarioCad::mostraNomes()
{
    MostraFuncao(false);
    MostraSetor(false);
    MostraCidade(false);
}

void TfrmFuncionarioCad::mostraDataNasc()
{
    const QDate d = registro().isOpen() ? registro().value(QStringLiteral("DATA_NASC")).toDate() : QDate();
    dbeDataNasc->setText(d.isValid() ? d.toString(kData) : QString());
}

bool TfrmFuncionarioCad::MostraFuncao(bool validando)
{
    lFuncao->clear();
    if (dbeCodigoFuncao->text().trimmed().isEmpty())
        return true;
    bool ok = true;
    protege([&] {
        const auto d = EmpresaRegras::descricaoFuncao(m_dm.dbTolvane(), m_dm.IdEmpresaSel, inteiro(dbeCodigoFuncao));
        if (d) {
            lFuncao->setText(*d);
        } else if (validando && editando() && EmpresaRegras::haFuncoes(m_dm.dbTolvane())) {
            Dialogos::erro(QStringLiteral("Cargo não cadastrado"));
            dbeCodigoFuncao->setFocus();
            ok = false;
        }
    });
    return ok;
}

bool TfrmFuncionarioCad::MostraSetor(bool validando)
{
    lSetor->clear();
    if (dbeCodigoSetor->text().trimmed().isEmpty())
        return true;
    bool ok = true;
    protege([&] {
        const auto d = EmpresaRegras::descricaoSetor(m_dm.dbTolvane(), m_dm.IdEmpresaSel, inteiro(dbeCodigoSetor));
        if (d) {
            lSetor->setText(*d);
        } else if (validando && editando() && EmpresaRegras::haSetores(m_dm.dbTolvane())) {
            Dialogos::erro(QStringLiteral("Setor não cadastrado"));
            dbeCodigoSetor->setFocus();
            ok = false;
        }
    });
    return ok;
}

bool TfrmFuncionarioCad::MostraCidade(bool validando)
{
    lCidade->clear();
    const int id = inteiro(dbeCidade);
    if (id <= 0)
        return true;
    bool ok = true;
    protege([&] {
        const auto n = EmpresaRegras::nomeCidade(m_dm.dbTolvane(), id);
        if (n) {
            lCidade->setText(*n);
        } else if (validando && editando()) {
            Dialogos::erro(QStringLiteral("Cidade não cadastrada"));
            dbeCidade->setFocus();
            ok = false;
        }
    });
    return ok;
}

void TfrmFuncionarioCad::focaDepois(QLineEdit* c)
{
    c->setFocus();
    if (!c->text().trimmed().isEmpty() && inteiro(c) > 0)
        focusNextChild();
}

void TfrmFuncionarioCad::escolheFuncao()
{
    if (!editando())
        return;
    m_dm.selecao().IdFuncaoEmpresaSel = 0;
    {
        TfrmFuncoesEmpresaCad t(m_dm, this);
        t.mostraSelecao(true);
        t.exec();
    }
    if (m_dm.selecao().IdFuncaoEmpresaSel > 0)
        registro().setValue(QStringLiteral("CODIGO_FUNCAO"), m_dm.selecao().IdFuncaoEmpresaSel);
    MostraFuncao(false);
    focaDepois(dbeCodigoFuncao);
}

void TfrmFuncionarioCad::escolheSetor()
{
    if (!editando())
        return;
    m_dm.selecao().IdSetorEmpresaSel = 0;
    {
        TfrmSetoresEmpresaCad t(m_dm, this);
        t.mostraSelecao(true);
        t.exec();
    }
    if (m_dm.selecao().IdSetorEmpresaSel > 0)
        registro().setValue(QStringLiteral("CODIGO_SETOR"), m_dm.selecao().IdSetorEmpresaSel);
    MostraSetor(false);
    focaDepois(dbeCodigoSetor);
}

void TfrmFuncionarioCad::escolheCidade()
{
    if (!editando())
        return;
    const int id = TelasEmpresa::escolheCidade(m_dm, dbeEstado->currentText(), this);
    if (id > 0)
        registro().setValue(QStringLiteral("CIDADE"), id);
    MostraCidade(false);
    focaDepois(dbeCidade);
}

void TfrmFuncionarioCad::imprimeListagem()
{
    TfrmFuncionariosCadImp t(m_dm, this);
    t.exec();
}

bool TfrmFuncionarioCad::validaGravacao()
{
    const bool valido = validaPelasRegras(
        [this] {
            EmpresaRegras::validaFuncionario({ dbeNome->text(), registro().value(QStringLiteral("CODIGO_FUNCAO")),
                registro().value(QStringLiteral("CODIGO_SETOR")) });
        },
        [this](const QString& campo) -> QWidget* {
            if (campo == QStringLiteral("CODIGO_FUNCAO"))
                return dbeCodigoFuncao;
            if (campo == QStringLiteral("CODIGO_SETOR"))
                return dbeCodigoSetor;
            return dbeNome;
        });
    if (!valido)
        return false;
    // A half-typed date would be lost silently.
    const QString digitos = QString(dbeDataNasc->text()).remove(QLatin1Char('/')).remove(QLatin1Char('_')).trimmed();
    if (!digitos.isEmpty() && !QDate::fromString(dbeDataNasc->text(), kData).isValid()) {
        Dialogos::erro(QStringLiteral("Data de Nascimento inválida."));
        dbeDataNasc->setFocus();
        return false;
    }
    return true;
}

void TfrmFuncionarioCad::antesDeGravar()
{
    const QDate d = QDate::fromString(dbeDataNasc->text(), kData);
    registro().setValue(QStringLiteral("DATA_NASC"), d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)));
}

bool TfrmFuncionarioCad::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right && editando()) {
        if (alvo == dbeCodigoFuncao) {
            escolheFuncao();
            return true;
        }
        if (alvo == dbeCodigoSetor) {
            escolheSetor();
            return true;
        }
        if (alvo == dbeCidade) {
            escolheCidade();
            return true;
        }
    }
    return RegistryScreen::eventFilter(alvo, e);
}
