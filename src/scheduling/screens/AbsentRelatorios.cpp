/*
 * Two dialogs turn filters into a previewed absence report, and both take the client from m_dm at
 * the moment the report is asked for. The first collects codes and date ranges in filtro(), which
 * imprime() passes to the listing query, the report builder and the preview. The second checks a
 * period in confirma() and does the same with the index lines. Its client combo is linked to the
 * program-wide selection, so done() has to put the earlier client back. Database and date errors
 * end in a message, and the dialog stays open for another try.
 */
#include "scheduling/screens/AbsentRelatorios.h"

#include "core/Aguarde.h"
#include "core/ClienteSelecionado.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/ComboClientes.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "core/screens/chaves/ChavesEmpregados.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/report/view/PreviewView.h"
#include "scheduling/Absenteismo.h"
#include "scheduling/RelatoriosAbsenteismo.h"
#include "scheduling/screens/AbsentCadastros.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace Sql = zk::data::Sql;
using Absenteismo::Tabela;

namespace {

// Tela needs a (dm, parent) constructor, mostraSelecao(), exec() and an optional-like saida()
// holding an int. The result is read after exec() returns and before the local screen is
// destroyed. Leaving without a choice gives 0, which the lookup's pick handler treats as no
// selection.
template <class Tela> int escolheTabela(TDMBase& dm, QWidget* pai)
{
    Tela t(dm, pai);
    t.mostraSelecao(true);
    t.exec();
    return t.saida().value_or(0);
}

// Turns "no text found" into nullopt, so a describe callback can tell an unknown code from a found
// one. A null QString counts as empty here too.
std::optional<QString> ouNada(const QString& s)
{
    if (s.isEmpty())
        return std::nullopt;
    return s;
}

} // namespace

TfrmAbsent_Impressao::TfrmAbsent_Impressao(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    setObjectName(QStringLiteral("TfrmAbsent_Impressao"));
    setWindowTitle(QStringLiteral("Absenteísmo - Impressão"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane(), 2);
    // Builds one code field with its button and description. The object names come from dropping
    // the first three characters: "edtTipo" gives the button "bbTipo" and the description "lTipo",
    // so a new field needs a three-letter prefix. The outer lambda may capture by reference
    // because it runs only inside this constructor, but the callbacks it stores must own what they
    // use, hence the copied escolhe and the moved d.
    auto codigo = [&](const char* nome, const char* rotulo, std::function<std::optional<QString>(const QString&)> d,
                      std::function<int()> escolhe) {
        auto* b = f.lookup(
            { .name = QString::fromLatin1(nome), .label = QString::fromUtf8(rotulo), .length = 8, .digits = true },
            { .button = QStringLiteral("bb") + QString::fromLatin1(nome).mid(3),
                .description = QStringLiteral("l") + QString::fromLatin1(nome).mid(3),
                .describe = std::move(d),
                .pick = [escolhe] {
                    // The pickers signal "nothing chosen" with 0. Only a positive id becomes text,
                    // so 12 gives "12" while 0 gives an empty string.
                    const int id = escolhe();
                    return id > 0 ? QString::number(id) : QString();
                } });
        b->description()->setMinimumWidth(220);
        return b;
    };
    // Returns a describe callback bound to one table. It captures this and t by value because it
    // is called long after the constructor's locals are gone. Text that is not a number reaches
    // the lookup as id 0.
    auto tabela = [this](Tabela t) {
        return [this, t](const QString& k) { return ouNada(Absenteismo::descricao(m_dm.dbTolvane(), t, k.toInt())); };
    };
    edtEmpregado = codigo(
        "edtEmpregado", "Empregado",
        [this](const QString& k) {
            // The employee code is looked up together with the client id, so a code belonging to
            // another client gives no name. The client is read at each lookup, not fixed when the
            // dialog is built.
            return ouNada(Sql::value(m_dm.dbTolvane(),
                QStringLiteral("SELECT NOME FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
                { { QStringLiteral("C"), m_dm.cliente().id() }, { QStringLiteral("E"), k.toInt() } })
                              .toString()
                              .trimmed());
        },
        [this] { return RegistryScreen::escolhe(Chaves::Empregados, this).value_or(0); });
    edtTipo = codigo("edtTipo", "Tipo de Absenteísmo", tabela(Tabela::Tipos),
        [this] { return escolheTabela<TfrmAbsent_Tipos>(m_dm, this); });
    f.newRow();
    edtBairro = codigo("edtBairro", "Bairro", tabela(Tabela::Bairros),
        [this] { return escolheTabela<TfrmAbsent_Bairros>(m_dm, this); });
    // The first entry is blank so that the state can be left unchosen.
    QList<zk::grid::Option> ufs = { { QString(), QString() } };
    for (const QString& uf : Absenteismo::estados())
        ufs << zk::grid::Option { uf, uf };
    cbEstado = f.options({ .name = QStringLiteral("cbEstado"), .label = QStringLiteral("Estado") }, ufs);
    f.newRow();
    edtCidade = codigo(
        "edtCidade", "Cidade",
        [this](const QString& k) {
            return ouNada(Sql::value(m_dm.dbTolvane(), QStringLiteral("SELECT NOME FROM CIDADES WHERE ID_CIDADE = :ID"),
                { { QStringLiteral("ID"), k.toInt() } })
                              .toString()
                              .trimmed());
        },
        [this] {
            // The state is stored in m_dm before the city screen opens, because the call that
            // opens it takes no state argument. A blank choice is stored as well and replaces
            // whatever was there.
            m_dm.IdEstadoPadrao = cbEstado->currentText();
            return RegistryScreen::escolhe(Chaves::Cidades, this).value_or(0);
        });
    edtMedico = codigo("edtMedico", "Médico", tabela(Tabela::Medicos),
        [this] { return escolheTabela<TfrmAbsent_Medicos>(m_dm, this); });
    f.newRow();
    edtParecer = codigo("edtParecer", "Parecer", tabela(Tabela::Parecer),
        [this] { return escolheTabela<TfrmAbsent_Parecer>(m_dm, this); });
    edtEmissor = codigo("edtEmissor", "Emissor", tabela(Tabela::Emissor),
        [this] { return escolheTabela<TfrmAbsent_Emissor>(m_dm, this); });
    f.newRow();
    edtCid10 = codigo(
        "edtCid10", "CID10",
        [this](const QString& k) { return ouNada(Absenteismo::descricaoCid10(m_dm.dbTolvane(), k.toInt())); },
        [this] {
            // This picker returns a record instead of a plain number, so its id is unpacked here
            // and a cancelled pick becomes 0 like in the others.
            const auto cid = RegistryScreen::escolhe(Chaves::Cids, this);
            return cid ? cid->id : 0;
        });
    f.newRow();
    edtSaidaInicio
        = f.date({ .name = QStringLiteral("edtSaidaInicio"), .label = QStringLiteral("Data Saída - INICIO") });
    edtSaidaFim = f.date({ .name = QStringLiteral("edtSaidaFim"), .label = QStringLiteral("Data Saída - FIM") });
    f.newRow();
    edtRetornoInicio
        = f.date({ .name = QStringLiteral("edtRetornoInicio"), .label = QStringLiteral("Data Retorno - INICIO") });
    edtRetornoFim = f.date({ .name = QStringLiteral("edtRetornoFim"), .label = QStringLiteral("Data Retorno - FIM") });

    auto* h = new QHBoxLayout;
    h->addStretch();
    bbOk = botaoBarra(this, h, "bbOk", QStringLiteral("&Ok"));
    bbFecha = botaoBarra(this, h, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(h);
    connect(bbOk, &QPushButton::clicked, this, [this] { imprime(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

std::optional<ListagemAbsenteismo::Filtro> TfrmAbsent_Impressao::filtro()
{
    ListagemAbsenteismo::Filtro f;
    // Blank or non-numeric text becomes 0 through toInt(), so an untouched field and a typed 0
    // give the same filter value.
    auto id = [](zk::grid::LookupBox* b) { return b->code()->text().trimmed().toInt(); };
    f.idEmpregado = id(edtEmpregado);
    f.idTipo = id(edtTipo);
    f.idBairro = id(edtBairro);
    f.idCidade = id(edtCidade);
    f.idParecer = id(edtParecer);
    f.idEmissor = id(edtEmissor);
    f.idMedico = id(edtMedico);
    f.idCid10 = id(edtCid10);
    try {
        // The four date texts go in raw, along with the filter holding the ids. The parsing
        // happens in datas(), which returns the completed filter or throws a ValidationError
        // naming the refused field.
        return ListagemAbsenteismo::datas(
            { edtSaidaInicio->text(), edtSaidaFim->text(), edtRetornoInicio->text(), edtRetornoFim->text() }, f);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        const QHash<QString, QWidget*> campos = { { QStringLiteral("SAIDA_INICIO"), edtSaidaInicio },
            { QStringLiteral("SAIDA_FIM"), edtSaidaFim }, { QStringLiteral("RETORNO_INICIO"), edtRetornoInicio },
            { QStringLiteral("RETORNO_FIM"), edtRetornoFim } };
        // A field name that is not in the table yields a null pointer, and then only the message
        // is shown.
        if (QWidget* w = campos.value(e.field()))
            w->setFocus();
        return std::nullopt;
    }
}

bool TfrmAbsent_Impressao::imprime()
{
    // filtro() has already shown its message when it returns nullopt, so nothing more is reported
    // here.
    const auto f = filtro();
    if (!f)
        return false;
    try {
        Geral::Aguarde(QStringLiteral("Processando o absenteísmo..."));
        auto& c = m_dm.dbTolvane();
        const auto linhas = ListagemAbsenteismo::listagem(c, m_dm.cliente().id(), *f);
        // The two filter descriptions are built from the same *f that selected the rows, so the
        // printed criteria match the data. The heading depends on the selected company, not on the
        // client.
        const auto rel
            = RelatoriosAbsenteismo::listagem(linhas, RelatoriosAbsenteismo::cabecalho(c, m_dm.sessao().IdEmpresaSel),
                ListagemAbsenteismo::filtro1(c, m_dm.cliente().id(), *f), ListagemAbsenteismo::filtro2(c, *f));
        Geral::Aguarde(QString());
        zk::report::showPreview(rel, QStringLiteral("RELATÓRIO DO ABSENTEÍSMO"));
    } catch (const zk::Error& e) {
        // An exception can leave the block before the matching call above has run, so it is
        // repeated here, ahead of the error dialog.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return false;
    }
    return true;
}

// The work-accident index ----------------------------------------------------

TfrmRelAbsentPorAcidente::TfrmRelAbsentPorAcidente(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_clienteAnterior(dm.cliente().id())
{
    NavegacaoTeclas::instalaNaJanela(this, NavegacaoTeclas::Botoes::Movem);
    setObjectName(QStringLiteral("TfrmRelAbsentPorAcidente"));
    setWindowTitle(QStringLiteral("Relatório do Absenteísmo"));
    auto* v = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    v->addWidget(area);
    Formulario f(area, dm.dbTolvane());
    cbCliente = f.options({ .name = QStringLiteral("cbCliente"), .label = QStringLiteral("Cliente") }, {});
    cbCliente->setMinimumContentsLength(60); // a client's name
    // A failed query is reported but does not stop the screen from opening; the combo keeps
    // whatever was added up to then.
    try {
        for (const QSqlRecord& r :
            Sql::rows(dm.dbTolvane(),
                QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' ORDER BY RAZAO_SOCIAL")))
            cbCliente->addItem(r.value(1).toString().trimmed(), r.value(0).toInt());
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    // Adding to an empty QComboBox selects its first item, so the index is set explicitly. A
    // selected client that is not among the active ones gives -1, which leaves the combo with no
    // choice instead of showing somebody else's name.
    const int i = cbCliente->findData(dm.cliente().id());
    cbCliente->setCurrentIndex(i);
    f.newRow();
    f.beginCell(QStringLiteral("Período"));
    edtDataInicial = f.date({ .name = QStringLiteral("edtDataInicial"), .label = QStringLiteral("Data Inicial") });
    edtDataFinal = f.date({ .name = QStringLiteral("edtDataFinal"), .label = QStringLiteral("Data Final") });
    f.endCell();
    // Makes a box with two radio buttons and hands them back through the pointer references. Each
    // pair has its own QGroupBox as parent, which keeps the two choices independent of one
    // another. The first button starts checked, so a pair is never without an answer.
    auto grupo = [&](const QString& titulo, const char* n1, const QString& t1, const char* n2, const QString& t2,
                     QRadioButton*& a, QRadioButton*& b) {
        auto* g = new QGroupBox(titulo, this);
        auto* h = new QHBoxLayout(g);
        a = new QRadioButton(t1, g);
        a->setObjectName(QString::fromLatin1(n1));
        b = new QRadioButton(t2, g);
        b->setObjectName(QString::fromLatin1(n2));
        a->setChecked(true);
        h->addWidget(a);
        h->addWidget(b);
        v->addWidget(g);
    };
    grupo(QStringLiteral("Tipo de Relatório"), "rbDetalhado", QStringLiteral("Detalhado por empregado"), "rbResumo",
        QStringLiteral("Resumo Mensal"), rbDetalhado, rbResumo);
    grupo(QStringLiteral("Absenteísmo por"), "rbAcidente", QStringLiteral("Acidente de Trabalho"), "rbDoenca",
        QStringLiteral("Doença"), rbAcidente, rbDoenca);
    auto* h = new QHBoxLayout;
    bbObservacoes = botaoBarra(this, h, "bbObservacoes", QStringLiteral("&Observações"));
    h->addStretch();
    bbConfirma = botaoBarra(this, h, "bbConfirma", QStringLiteral("&Confirma"));
    bbFecha = botaoBarra(this, h, "bbFecha", QStringLiteral("Fecha"));
    bbFecha->setToolTip(QStringLiteral("Fecha"));
    v->addLayout(h);
    // Linked only after the list is filled and the index set. With the link already in place, the
    // combo's automatic jump to the first name could change the program's selected client just by
    // opening the screen.
    Geral::LigaAoClienteSelecionado(cbCliente, m_dm);
    connect(bbObservacoes, &QPushButton::clicked, this, [] {
        Dialogos::informacao(
            QStringLiteral(
                "IA = (NHPERDIDAS / NHPLANEJADAS) x 100\n\nIA  =  Índice de Absenteísmo\nNHPERDIDAS  =   Número de "
                "Horas "
                "Perdidas\nNHPLANEJADAS  =  Número de Horas Planejadas\n\nAs horas diárias vêm do campo \"Quantidade "
                "de "
                "Horas Semanais\" do cadastro de setores, ou do cadastro de clientes quando o do setor está em "
                "branco.\nConsidera-se semana de 5 dias para cálculo das horas diarias."),
            QStringLiteral("Observações para o Cálculo"));
    });
    connect(bbConfirma, &QPushButton::clicked, this, [this] { confirma(); });
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    Geral::CriaFundo(this);
}

std::optional<QVector<IndiceAbsenteismo::Linha>> TfrmRelAbsentPorAcidente::confirma()
{
    const QDate de = edtDataInicial->date();
    const QDate ate = edtDataFinal->date();
    if (!de.isValid()) {
        edtDataInicial->setFocus();
        Dialogos::erro(QStringLiteral("Data Inicial inválida ou inexistente"));
        return std::nullopt;
    }
    // The order test applies only when the end date is valid. An invalid QDate compares as earlier
    // than a valid one, so without that condition a blank end date would be reported as a reversed
    // period instead of reaching the check below. Equal dates pass: a one-day period is allowed.
    if (ate.isValid() && de > ate) {
        Dialogos::erro(QStringLiteral("Data Inicial maior que Data Final"));
        edtDataInicial->setFocus();
        return std::nullopt;
    }
    if (!ate.isValid()) {
        edtDataFinal->setFocus();
        Dialogos::erro(QStringLiteral("Data Final inválida ou inexistente"));
        return std::nullopt;
    }
    QVector<IndiceAbsenteismo::Linha> linhas;
    try {
        Geral::Aguarde(QStringLiteral("Processando Absenteísmo..."));
        // The client comes from m_dm and not from the combo, which relies on the link made in the
        // constructor.
        linhas = IndiceAbsenteismo::indice(m_dm.dbTolvane(), m_dm.cliente().id(), de, ate);
        Geral::Aguarde(QString());
    } catch (const zk::Error& e) {
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return std::nullopt;
    }
    // An empty result is not a refusal: it is previewed and returned as an empty vector, distinct
    // from nullopt.
    zk::report::showPreview(RelatoriosAbsenteismo::indice(linhas), QStringLiteral("Relatório do Absenteísmo"));
    return linhas;
}

void TfrmRelAbsentPorAcidente::done(int r)
{
    // The client chosen here was the program's while the screen was open.
    if (m_dm.cliente().id() != m_clienteAnterior && m_clienteAnterior > 0)
        m_dm.cliente().seleciona(m_clienteAnterior);
    // The client is restored before the base call, so code reacting to the dialog's finished
    // signal already sees the previous one. When no client was selected at opening, the stored id
    // is not positive and the choice made here stays.
    QDialog::done(r);
}
