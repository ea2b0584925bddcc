/*
 * Shows the source function's values on tabs, lets the operator tick target functions and groups
 * of fields, and copies those groups to the targets. The constructor reads the targets, builds the
 * tabs and then fills the boxes from the row it was handed. Each group has two check boxes, one on
 * the listing and one on its own tab, which marcou keeps equal. On repetition the marked rows, the
 * group mask and the values on screen go to RepeticaoLtcat, and the dialog stays open for another
 * round.
 */
#include "ltcat_ppp/screens/ClonaCamposLTCAT.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/BotaoBarra.h"
#include "ltcat_ppp/ListasLtcat.h"
#include "ltcat_ppp/screens/CamposLtcat.h"
#include "ltcat_ppp/screens/GradesLtcat.h"
#include "platform/common/Error.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace R = RepeticaoLtcat;

namespace {

using GradesLtcat::lista;
using GradesLtcat::preenche;

} // namespace

TfrmClonaCamposLTCAT::TfrmClonaCamposLTCAT(TDMBase& dm, const Ltcat::ChaveFuncao& origem, const QVariantMap& valores,
    const QList<Ltcat::Risco>& riscos, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_origem(origem)
    , m_valores(valores)
    , m_riscos(riscos)
{
    setObjectName(QStringLiteral("TfrmClonaCamposLTCAT"));
    setWindowTitle(QStringLiteral("Clonagem de Campos"));
    m_campos = new CamposLtcat(this);
    // Read before monta, which fills the target grid from this list. On a failure the list stays
    // empty and the dialog still opens, with no rows to mark.
    try {
        m_alvos = R::alvos(dm.dbTolvane(), origem.idCliente, origem.idLtcat, origem.idFuncao);
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
    monta();
    // Has to follow monta, since only the boxes bound there can receive a value.
    m_campos->poe(valores);
    resize(1000, 620);
}

QWidget* TfrmClonaCamposLTCAT::pagina(const QString& titulo, const char* nome)
{
    auto* w = new QWidget(pcClona);
    w->setObjectName(QString::fromLatin1(nome));
    // The layout is installed on the page without being returned; monta gets it back through
    // layout() and casts it to QVBoxLayout, so it must stay of that type.
    new QVBoxLayout(w);
    pcClona->addTab(w, titulo);
    return w;
}

// Creates a box for a group and files it in m_caixas, where marcou and grupos find it. The parent
// may be null, in which case the layout the box is added to gives it one.
QCheckBox* TfrmClonaCamposLTCAT::gemeo(QWidget* pai, R::Grupo g, const QString& texto, const char* nome)
{
    auto* cb = new QCheckBox(texto, pai);
    cb->setObjectName(QString::fromLatin1(nome));
    m_caixas.append({ g, cb });
    connect(cb, &QCheckBox::toggled, this, [this, g](bool sim) { marcou(g, sim); });
    return cb;
}

void TfrmClonaCamposLTCAT::monta()
{
    auto* v = new QVBoxLayout(this);
    pcClona = new QTabWidget(this);
    pcClona->setObjectName(QStringLiteral("pcClona"));
    v->addWidget(pcClona, 1);

    // "Listagem": the targets and the six groups.
    QWidget* tsListagem = pagina(QStringLiteral("Listagem"), "tsListagem");
    auto* vl = static_cast<QVBoxLayout*>(tsListagem->layout());
    dbgAlvos = lista(tsListagem, "dbgAlvos",
        { QString(), QStringLiteral("Código"), QStringLiteral("Setor"), QStringLiteral("Código"),
            QStringLiteral("Função") },
        4);
    // Row i of the grid is m_alvos[i], and repete depends on that match. The empty first text
    // holds the place of the tick column, whose ticks poeMarcas adds unmarked.
    QList<QStringList> linhas;
    for (const R::Alvo& a : std::as_const(m_alvos))
        linhas << QStringList { QString(), QString::number(a.idSetor), a.descSetor, QString::number(a.idFuncao),
            a.descFuncao };
    preenche(dbgAlvos, linhas);
    GradesLtcat::poeMarcas(dbgAlvos, false);
    vl->addWidget(dbgAlvos, 1);
    auto* grupo = new QGroupBox(QStringLiteral("CAMPOS PARA SELEÇÃO"), tsListagem);
    auto* vg = new QVBoxLayout(grupo);
    cbTodos = new QCheckBox(QStringLiteral("Todos os Campos"), grupo);
    cbTodos->setObjectName(QStringLiteral("cbTodos"));
    vg->addWidget(cbTodos);
    // Only ticking acts; unticking leaves the groups as they are. Each setChecked below runs
    // marcou, which rewrites this box under a signal blocker: it goes off after the first missing
    // group and comes back on when the last one completes the mask.
    connect(cbTodos, &QCheckBox::toggled, this, [this](bool sim) {
        if (!sim)
            return;
        for (const auto& [g, cb] : std::as_const(m_caixas))
            cb->setChecked(true);
    });
    struct Def {
        R::Grupo g;
        const char* texto;
        const char* nome;
        const char* textoAba;
        const char* nomeAba;
    };
    // Each row gives both boxes of a group, first the listing's text and name, then those of the
    // tab. A group added here also needs a call to aba below, or it will have no twin.
    static const Def defs[] = {
        { R::Jornada, "Jornada", "cbJornada", "Seleciona Jornada", "cbJornadaAba" },
        { R::Local, "Local Periciado", "cbLocal", "Seleciona Local Periciado", "cbLocalAba" },
        { R::Metodologia, "Metodologia de Avaliação Ambiental", "cbMetodologia",
            "Seleciona Metodologia de Avaliação Ambiental", "cbMetodologiaAba" },
        { R::Equipamentos, "EPIs e EPCs", "cbEquipamentos", "Selecionar de EPIs e EPCs", "cbEquipamentosAba" },
        { R::Conclusao, "Métodos e tecnicas da Analise Quantitativa, Qualitativa e Conclusão", "cbConclusao",
            "Seleciona Métodos e tecnicas da Analise Quantitativa, Qualitativa e Conclusão", "cbConclusaoAba" },
        { R::Observacoes, "Observações", "cbObservacoes", "Seleciona Observações", "cbObservacoesAba" },
    };
    for (const Def& d : defs)
        vg->addWidget(gemeo(grupo, d.g, QString::fromUtf8(d.texto), d.nome));
    vl->addWidget(grupo);
    // Makes the tab's box of a group. Each call creates and registers a new box, so it is called
    // once per group.
    const auto aba = [&](R::Grupo g) {
        for (const Def& d : defs)
            if (d.g == g)
                return gemeo(nullptr, g, QString::fromUtf8(d.textoAba), d.nomeAba);
        return static_cast<QCheckBox*>(nullptr);
    };

    // The source values of each group, with the group's twin box.
    QWidget* tsJornada = pagina(QStringLiteral("Jornada de Trabalho e Metodologia"), "tsJornada");
    {
        auto* area = new QWidget(tsJornada);
        tsJornada->layout()->addWidget(area);
        zk::grid::FormBuilder f(area, 1);
        f.add(aba(R::Jornada), QString());
        m_campos->texto(f, "edtJornada", "JORNADA_TRABALHO", "JORNADA DE TRABALHO", 250);
        f.newRow();
        f.add(aba(R::Local), QString());
        m_campos->memo(f, "mLocal", "IDENTIFICACAO_LOCAL_TRABALHO", "IDENTIFICAÇÃO DO LOCAL PERICIADO");
        f.newRow();
        f.add(aba(R::Metodologia), QString());
        m_campos->metodologia(f, "METODOLOGIA_OPCAO", "METODOLOGIA DE AVALIAÇÃO AMBIENTAL");
        f.newRow();
        m_campos->memo(f, "mMetodologia", "METODOLOGIA_DESCRICAO", "Descrição da Metodologia");
        static_cast<QVBoxLayout*>(tsJornada->layout())->addStretch();
    }

    auto& c = m_dm.dbTolvane();
    QWidget* tsEquipamentos = pagina(QStringLiteral("EPIs e EPCs"), "tsEquipamentos");
    {
        tsEquipamentos->layout()->addWidget(aba(R::Equipamentos));
        auto* epis = lista(tsEquipamentos, "dbgEpis",
            { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("CA") }, 1);
        auto* epcs = lista(tsEquipamentos, "dbgEpcs", { QStringLiteral("Código"), QStringLiteral("Descrição") }, 1);
        // The lists are filled one after the other, so if reading the second fails, the first
        // keeps its rows.
        try {
            QList<QStringList> l;
            for (const auto& i : ListasLtcat::epis(c, m_origem))
                l << QStringList { QString::number(i.id), i.descricao, i.ca };
            preenche(epis, l);
            l.clear();
            for (const auto& i : ListasLtcat::epcs(c, m_origem))
                l << QStringList { QString::number(i.id), i.descricao };
            preenche(epcs, l);
        } catch (const zk::Error& e) {
            Dialogos::erro(e.message());
        }
        tsEquipamentos->layout()->addWidget(new QLabel(QStringLiteral("EPI(s)"), tsEquipamentos));
        tsEquipamentos->layout()->addWidget(epis);
        tsEquipamentos->layout()->addWidget(new QLabel(QStringLiteral("EPC(s)"), tsEquipamentos));
        tsEquipamentos->layout()->addWidget(epcs);
    }

    QWidget* tsConclusao = pagina(QStringLiteral("Conclusão"), "tsConclusao");
    {
        tsConclusao->layout()->addWidget(aba(R::Conclusao));
        auto* area = new QWidget(tsConclusao);
        tsConclusao->layout()->addWidget(area);
        zk::grid::FormBuilder f(area, 2);
        m_campos->simNao(f, "cbExposto", "CONCLUSAO_EXPOSTO",
            "Exposição de forma contínua aos riscos físicos, químicos e biológicos ?");
        m_campos->simNao(
            f, "cbNR16", "LTCAT_PERTENCE_ANEXOIV", "Esses riscos constam nas atividades perigosas da NR-16 ?");
        m_campos->grau(f, "cbGrauInsalubridade", "GRAU_INSALUBRIDADE", "Grau de Insalubridade");
        m_campos->simNao(f, "cbDireito", "CONCLUSAO_DIREITO", "Direito de receber o Adicional de Insalubridade");
        m_campos->simNao(f, "cbPericulosidade", "GRAU_PERICULOSIDADE", "Periculosidade");
        m_campos->simNao(f, "cbAposentadoria", "GRAU_APOSENTADORIA_ESPECIAL", "Aposentadoria Especial");
        m_campos->simNao(f, "cbAcordo", "ACORDO_ESPECIAL", "Acordo Especial");
        m_campos->numero(f, "edtPorcentagem", "ACORDO_PORCENTAGEM", "Porcentagem:");
        f.newRow();
        m_campos->memo(f, "mFundamento", "ACORDO_NOME_FUNDAMENTO", "Fundamento Legal", 2);
        auto* riscos = lista(
            tsConclusao, "dbgRiscos", { QStringLiteral("R"), QStringLiteral("Cód."), QStringLiteral("Agente") }, 2);
        // These rows come from the list handed to the constructor, not from the database, so they
        // show what the caller's grid held.
        QList<QStringList> l;
        for (const Ltcat::Risco& r : std::as_const(m_riscos))
            l << QStringList { r.risco, QString::number(r.idAgente), r.descAgente };
        preenche(riscos, l);
        tsConclusao->layout()->addWidget(riscos);
    }

    QWidget* tsObservacao = pagina(QStringLiteral("Observação"), "tsObservacao");
    {
        tsObservacao->layout()->addWidget(aba(R::Observacoes));
        auto* area = new QWidget(tsObservacao);
        tsObservacao->layout()->addWidget(area);
        zk::grid::FormBuilder f(area, 1);
        m_campos->memo(f, "mObs", "OBS", "Observações", 10);
    }

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* repete = botaoBarra(this, barra, "bbRepete", QStringLiteral("&Repetir Dados nas Funções"));
    barra->addStretch();
    auto* fecha = botaoBarra(this, barra, "bbFecha", QStringLiteral("&Fecha"));
    v->addLayout(barra);
    connect(repete, &QPushButton::clicked, this, &TfrmClonaCamposLTCAT::repete);
    // The result code carries no news of a repetition; the caller asks repetiu() after the dialog
    // closes.
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmClonaCamposLTCAT::marcou(R::Grupo g, bool sim)
{
    for (const auto& [grupo, cb] : std::as_const(m_caixas))
        if (grupo == g && cb->isChecked() != sim) {
            // Without the blocker the twin's toggled signal would call marcou again for the same
            // group.
            const QSignalBlocker b(cb);
            cb->setChecked(sim);
        }
    const QSignalBlocker b(cbTodos);
    cbTodos->setChecked(grupos() == R::Todos);
}

// Joins the groups as bits, so a group ticked on both its boxes still counts once.
unsigned TfrmClonaCamposLTCAT::grupos() const
{
    unsigned r = 0;
    for (const auto& [g, cb] : m_caixas)
        if (cb->isChecked())
            r |= g;
    return r;
}

void TfrmClonaCamposLTCAT::repete()
{
    QList<R::Alvo> marcados;
    // The tick in column 0 marks a target; the second bound keeps the row index inside m_alvos.
    for (int i = 0; i < dbgAlvos->rowCount() && i < m_alvos.size(); ++i)
        if (dbgAlvos->item(i, 0)->checkState() == Qt::Checked)
            marcados << m_alvos.at(i);
    // The choice is checked before the question is asked, so a refused one costs the operator only
    // a message and the ticks stay.
    try {
        R::valida(marcados, grupos());
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message());
        return;
    }
    if (Dialogos::pergunta(QStringLiteral("Atenção"), QStringLiteral("Repetir dados nas funções selecionadas ?"),
            Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    // Starts from the row the editor handed over and lays the boxes on top, so changes made in
    // this dialog are the ones repeated. Columns with no box here, such as DT_VISITA, keep the
    // handed value.
    QVariantMap valores = m_valores;
    const QVariantMap mostrados = m_campos->valores();
    for (auto it = mostrados.cbegin(); it != mostrados.cend(); ++it)
        valores.insert(it.key(), it.value());
    try {
        const R::Resultado r = R::repete(m_dm.dbTolvane(), m_origem, valores, m_riscos, marcados, grupos());
        // Set only once the call has returned without an error, and it stays set if a later
        // repetition fails.
        m_repetiu = true;
        Dialogos::informacao(r.mensagem, QStringLiteral("Atenção"));
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
    }
}
