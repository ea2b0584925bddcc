/*
 * Edits one hazard and risk row of a GHE in a dialog with a heading and four pages. The widgets
 * are built first, then the row is loaded or started new in m_risco, and mostra() copies it to the
 * widgets. From then on the widgets hold the edited values, while m_risco keeps what no widget
 * holds: the risk group and the map symbol with its picture. Saving runs the other way: le() lays
 * the widgets' values over a copy of m_risco, and grava() passes the result on together with the
 * agent code and the m_carregada of the load. A failed save leaves the dialog open with the input
 * as typed.
 */
#include "pgr/screens/PerigoRiscoEdicao.h"

#include "catalogues/AgentesRegras.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/screens/BotaoBarra.h"
#include "core/screens/Dicas.h"
#include "core/screens/Estilo.h"
#include "core/screens/NavegacaoTeclas.h"
#include "core/screens/RegistryScreen.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesPGR.h"
#include "pgr/ClassificacaoRisco.h"
#include "pgr/CoresPGR.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace P = PerigosRiscos;
namespace CR = ClassificacaoRisco;

namespace {

// The answer lives in the item data as S or N, and the captions are only for show. It starts at
// index -1, whose data reads as an empty string, so a question left unanswered stays apart from a
// "Não".
QComboBox* simNao(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItem(QStringLiteral("Sim"), QStringLiteral("S"));
    c->addItem(QStringLiteral("Não"), QStringLiteral("N"));
    c->setCurrentIndex(-1);
    return c;
}

// The index itself is the value: it goes as it is to ClassifyRisk() and into the row, so the order
// of CR::palavras() matters. Filling an empty combo selects its first word, so unlike the Sim/Não
// boxes a scale does not start blank.
QComboBox* escala(QWidget* pai, const char* nome, CR::Escala e)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(CR::palavras(e));
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return c;
}

QPlainTextEdit* memo(QWidget* pai, const char* nome, int altura = 60)
{
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    // Tab moves on to the next field instead of typing a tab into the text.
    m->setTabChangesFocus(true);
    m->setMinimumHeight(altura);
    return m;
}

void pinta(QLabel* l, const QColor& fundo, const QColor& fonte, const QString& texto)
{
    l->setText(texto);
    // A label doesn't paint its Window colour by itself; without this only the text colour would
    // change.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, fundo);
    p.setColor(QPalette::WindowText, fonte);
    l->setPalette(p);
}

} // namespace

TfrmPGR_InventarioRiscos_Edicao::TfrmPGR_InventarioRiscos_Edicao(
    TDMBase& dm, const PGR::GHE& ghe, int idAgente, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_ghe(ghe)
    , m_idAgenteAntigo(idAgente)
{
    setObjectName(QStringLiteral("TfrmPGR_InventarioRiscos_Edicao"));
    setWindowTitle(QStringLiteral("PGR - Edição do Perigo/Risco"));
    setMinimumWidth(1000);
    monta();
    Dialogos::protege([&] {
        // An agent code above zero edits that agent's row in the GHE. Zero or less starts a new
        // row, and m_carregada then stays as it was constructed.
        if (m_idAgenteAntigo > 0)
            m_risco = P::carrega(m_dm.dbTolvane(), m_ghe, m_idAgenteAntigo, &m_carregada);
        else
            m_risco = P::novo();
    });
    mostra();
    NavegacaoTeclas::instala(this);
    Geral::CriaFundo(this);
    // Its pages whole where the screen has room (after the frame's margins).
    Geral::CresceParaAsPaginas(this, pcPaginas);
}

bool TfrmPGR_InventarioRiscos_Edicao::eventFilter(QObject* o, QEvent* e)
{
    // The Right arrow in the hazard or agent code opens its picker.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right
        && (o == edtPerigo || o == edtAgente)) {
        // The two buttons are locals of monta(), reached here only by object name. Renaming them
        // there would make the arrow key do nothing, with no error at build time.
        if (auto* b = findChild<QPushButton*>(o == edtPerigo ? QStringLiteral("bbPerigo") : QStringLiteral("bbAgente")))
            b->click();
        // The key is swallowed, so the arrow never moves the caret in these two boxes.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Runs once, before the row is loaded. The change signals of the fields are connected at the end,
// because filling the combos already changes their index and would call classifica() and the
// others while widgets they use don't exist yet.
void TfrmPGR_InventarioRiscos_Edicao::monta()
{
    auto* v = new QVBoxLayout(this);
    // The GHE the row belongs to, as the inventory shows it.
    Dialogos::protege([&] {
        for (const InventarioPGR::LinhaGHE& g : InventarioPGR::ghes(m_dm.dbTolvane(), m_ghe.revisao, m_ghe.idSetor))
            if (g.chave == m_ghe) {
                // Sector 12 named Pintura reads "12-Pintura". If no GHE has this key, both texts
                // stay empty, here and in the heading that importaFonte() adds to the catalogue.
                m_setorTexto = QStringLiteral("%1-%2").arg(m_ghe.idSetor).arg(g.setor);
                m_gheTexto = QStringLiteral("%1-%2").arg(m_ghe.idGhe).arg(g.descricao);
            }
    });
    auto* ghe = new QHBoxLayout;
    for (const auto& [rotulo, texto, nome] : { std::tuple { QStringLiteral("Setor"), m_setorTexto, "lSetor" },
             std::tuple { QStringLiteral("Formatação (GHE)"), m_gheTexto, "lGHE" } }) {
        auto* valor = new QLabel(texto, this);
        valor->setObjectName(QString::fromLatin1(nome));
        auto* l = new QLabel(rotulo, this);
        l->setBuddy(valor);
        ghe->addWidget(l);
        ghe->addWidget(valor, 1);
    }
    v->addLayout(ghe);
    auto* cab = new QGridLayout;
    const auto rotulo = [&](const QString& t, QWidget* w, int linha, int col = 0) {
        auto* l = new QLabel(t, this);
        l->setBuddy(w);
        cab->addWidget(l, linha, col);
    };
    edtPerigo = new QLineEdit(this);
    edtPerigo->setObjectName(QStringLiteral("edtPerigo"));
    edtPerigo->setMaxLength(10);
    edtPerigo->setMaximumWidth(90);
    lDescPerigo = new QLabel(this);
    lDescPerigo->setObjectName(QStringLiteral("lDescPerigo"));
    auto* bbPerigo = new QPushButton(QStringLiteral("..."), this);
    bbPerigo->setObjectName(QStringLiteral("bbPerigo"));
    bbPerigo->setAccessibleName(QStringLiteral("Escolhe o perigo"));
    // A push button in a QDialog is auto-default, so Enter in a text box could click it and open
    // the picker. The other helper buttons are turned off for the same reason.
    bbPerigo->setAutoDefault(false);
    rotulo(QStringLiteral("Descrição do Perigo"), edtPerigo, 0);
    cab->addWidget(edtPerigo, 0, 1);
    cab->addWidget(bbPerigo, 0, 2);
    cab->addWidget(lDescPerigo, 0, 3, 1, 3);
    edtAgente = new QLineEdit(this);
    edtAgente->setObjectName(QStringLiteral("edtAgente"));
    edtAgente->setMaxLength(6);
    edtAgente->setMaximumWidth(90);
    lDescAgente = new QLabel(this);
    lDescAgente->setObjectName(QStringLiteral("lDescAgente"));
    lDescAgente->setWordWrap(true);
    auto* bbAgente = new QPushButton(QStringLiteral("..."), this);
    bbAgente->setObjectName(QStringLiteral("bbAgente"));
    bbAgente->setAccessibleName(QStringLiteral("Escolhe o risco"));
    bbAgente->setAutoDefault(false);
    rotulo(QStringLiteral("Descrição do Risco"), edtAgente, 1);
    cab->addWidget(edtAgente, 1, 1);
    cab->addWidget(bbAgente, 1, 2);
    cab->addWidget(lDescAgente, 1, 3, 1, 2);
    auto* bbCadAgentes = new QPushButton(QStringLiteral("Agentes (eSocial 2.5)"), this);
    bbCadAgentes->setObjectName(QStringLiteral("bbCadastroAgentes"));
    bbCadAgentes->setAutoDefault(false);
    cab->addWidget(bbCadAgentes, 1, 5);
    lTipoRisco = new QLabel(this);
    lTipoRisco->setObjectName(QStringLiteral("lTipoRisco"));
    lEsocial = new QLabel(this);
    lEsocial->setObjectName(QStringLiteral("lEsocial"));
    cab->addWidget(new QLabel(QStringLiteral("Tipo de Risco"), this), 2, 0);
    cab->addWidget(lTipoRisco, 2, 1, 1, 2);
    cab->addWidget(new QLabel(QStringLiteral("Código eSocial"), this), 2, 3);
    cab->addWidget(lEsocial, 2, 4);
    memLesoes = memo(this, "memLesoes", 40);
    // The text comes from the agent's record through mostraAgente(), and le() never reads it back.
    memLesoes->setReadOnly(true);
    rotulo(QStringLiteral("Possíveis Lesões ou Agravos a Saúde"), memLesoes, 3);
    cab->addWidget(memLesoes, 3, 1, 1, 5);
    memFontes = memo(this, "memFontes", 40);
    rotulo(QStringLiteral("Fontes Geradoras ou Circunstancias"), memFontes, 4);
    cab->addWidget(memFontes, 4, 1, 1, 4);
    auto* bbFontes = new QPushButton(QStringLiteral("&Importar Fontes Geradoras"), this);
    bbFontes->setObjectName(QStringLiteral("bbImportaFontes"));
    bbFontes->setAutoDefault(false);
    cab->addWidget(bbFontes, 4, 5);
    cab->setColumnStretch(3, 1);
    // Three lines each: the height left goes to the pages below.
    for (QPlainTextEdit* m : { memLesoes, memFontes })
        m->setFixedHeight(m->fontMetrics().lineSpacing() * 3 + 2 * m->frameWidth() + 10);
    v->addLayout(cab);

    pcPaginas = new QTabWidget(this);
    pcPaginas->setObjectName(QStringLiteral("pcPaginas"));
    // Profile, legal reference and control measures.
    auto* p1 = new QWidget(pcPaginas);
    auto* f1 = new QFormLayout(p1);
    // The fields don't widen with the page, which is why the legal text and the technique box set
    // a minimum width of their own.
    f1->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    memNormatizacao = memo(p1, "memNormatizacao", 40);
    memNormatizacao->setMinimumWidth(600);
    f1->addRow(QStringLiteral("LEI / NR / NBR"), memNormatizacao);
    cbTipoAvaliacao = new QComboBox(p1);
    cbTipoAvaliacao->setObjectName(QStringLiteral("cbTipoAvaliacao"));
    // The codes in the item data are what the row stores. mostra() finds the item by code, and
    // tipoAvaliacaoMudou() compares the code, so the captions can change freely but the codes
    // can't.
    cbTipoAvaliacao->addItem(QStringLiteral("Quantitativa"), QStringLiteral("1"));
    cbTipoAvaliacao->addItem(QStringLiteral("Qualitativa"), QStringLiteral("2"));
    cbTipoAvaliacao->setCurrentIndex(-1);
    f1->addRow(QStringLiteral("Tipo de Avaliação"), cbTipoAvaliacao);
    edtLimite = new QDoubleSpinBox(p1);
    edtLimite->setObjectName(QStringLiteral("edtLimite"));
    edtLimite->setRange(0, 1e9);
    // The box rounds to four places and holds the value within its range: a loaded 0.12346 becomes
    // 0.1235, and le() then returns the rounded figure.
    edtLimite->setDecimals(4);
    f1->addRow(QStringLiteral("Limite de Exposição"), edtLimite);
    cbUnidade = new QComboBox(p1);
    cbUnidade->setObjectName(QStringLiteral("cbUnidade"));
    cbUnidade->addItems(P::unidades());
    cbUnidade->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    f1->addRow(QStringLiteral("Dose ou Unidade de Medida"), cbUnidade);
    edtIntensidade = new QDoubleSpinBox(p1);
    edtIntensidade->setObjectName(QStringLiteral("edtIntensidade"));
    edtIntensidade->setRange(0, 1e9);
    edtIntensidade->setDecimals(4);
    f1->addRow(QStringLiteral("Intensidade de Concentração"), edtIntensidade);
    auto* nota = new QLabel(QStringLiteral("* valor em branco não será mostrado no PGR"), p1);
    nota->setObjectName(QStringLiteral("lNotaIntensidade"));
    f1->addRow(QString(), nota);
    edtTecnica = new QLineEdit(p1);
    edtTecnica->setObjectName(QStringLiteral("edtTecnica"));
    edtTecnica->setMaxLength(40);
    // Forty capital Ms would be far wider than usual text, so half that width is taken, about
    // twenty Ms.
    edtTecnica->setMinimumWidth(edtTecnica->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('M'))) / 2);
    f1->addRow(QStringLiteral("Técnica Utilizada"), edtTecnica);
    const char* nomes[] = { "cbPOAD", "cbPOADEficaz", "cbEPC", "cbEPCEficaz", "cbEPI", "cbEPIEficaz" };
    const QString titulos[]
        = { QStringLiteral("POAD (Proced.Adm.?)"), QStringLiteral("EPC ?"), QStringLiteral("EPI ?") };
    // Each turn makes one pair: i = 1 takes names 2 and 3, cbEPC and cbEPCEficaz. The resulting
    // order of m_medidas (POAD, EPC, EPI, each followed by its Eficaz) is relied on by m_campos,
    // mostra() and le(), so all four must change together.
    for (int i = 0; i < 3; ++i) {
        auto* h = new QHBoxLayout;
        auto* existe = simNao(p1, nomes[2 * i]);
        auto* eficaz = simNao(p1, nomes[2 * i + 1]);
        auto* le = new QLabel(QStringLiteral("Eficaz ?"), p1);
        le->setBuddy(eficaz);
        h->addWidget(existe);
        h->addWidget(le);
        h->addWidget(eficaz);
        h->addStretch();
        m_medidas << existe << eficaz;
        f1->addRow(titulos[i], h);
        // The row's field is a layout, not a widget, so the form gives its label no buddy and it
        // is set here.
        qobject_cast<QLabel*>(f1->labelForField(h))->setBuddy(existe);
    }
    pcPaginas->addTab(p1, QStringLiteral("Perfil Exposição Existente / Normatização / Med.Controle"));

    auto* p2 = new QWidget(pcPaginas);
    auto* f2 = new QGridLayout(p2);
    cbGravidade = escala(p2, "cbGravidade", CR::Escala::Gravidade);
    cbExposicao = escala(p2, "cbExposicao", CR::Escala::Exposicao);
    cbProbabilidade = escala(p2, "cbProbabilidade", CR::Escala::Probabilidade);
    lSeveridade = new QLabel(p2);
    lSeveridade->setObjectName(QStringLiteral("lSeveridade"));
    lImpacto = new QLabel(p2);
    lImpacto->setObjectName(QStringLiteral("lImpacto"));
    lPrazo = new QLabel(p2);
    lPrazo->setObjectName(QStringLiteral("lPrazo"));
    const QList<QPair<QString, QWidget*>> cls
        = { { QStringLiteral("Gravidade"), cbGravidade }, { QStringLiteral("Exposição"), cbExposicao },
              { QStringLiteral("Probabilidade"), cbProbabilidade }, { QStringLiteral("Severidade"), lSeveridade },
              { QStringLiteral("Impacto"), lImpacto }, { QStringLiteral("Prazo para Ações"), lPrazo } };
    // The tips window's topic beside each scale; impact and deadline share one.
    const char* const dicas[][2] = { { "bbDicaGravidade", "MATRIZ_RISCO_GRAVIDADE" },
        { "bbDicaExposicao", "MATRIZ_RISCO_EXPOSIÇÃO" }, { "bbDicaProbabilidade", "MATRIZ_RISCO_PROBABILIDADE" },
        { "bbDicaSeveridade", "MATRIZ_RISCO_SEVERIDADE" }, { "bbDicaImpacto", "MATRIZ_RISCO_CLASSIFICACAO_RISCO" },
        { "bbDicaPrazo", "MATRIZ_RISCO_CLASSIFICACAO_RISCO" } };
    // `cls` and `dicas` are walked with the same index, so they need the same length and order. An
    // entry added to one alone would pair a field with the wrong topic or read past the end.
    for (int i = 0; i < cls.size(); ++i) {
        auto* h = new QHBoxLayout;
        auto* l = new QLabel(cls.at(i).first, p2);
        l->setBuddy(cls.at(i).second);
        auto* dica = new QToolButton(p2);
        dica->setObjectName(QString::fromLatin1(dicas[i][0]));
        dica->setText(QStringLiteral("?"));
        dica->setAccessibleName(QStringLiteral("Dica: ") + cls.at(i).first);
        dica->setToolTip(dica->accessibleName());
        // The topic is a key and one of them has accented letters, so it is decoded as UTF-8;
        // Latin-1 would give a different string.
        const QString topico = QString::fromUtf8(dicas[i][1]);
        connect(dica, &QToolButton::clicked, this, [topico] { Geral2::DicasSistema(topico); });
        h->addWidget(l);
        h->addWidget(dica);
        h->addStretch();
        f2->addLayout(h, 0, i);
        f2->addWidget(cls.at(i).second, 1, i, Qt::AlignLeft);
    }
    memCriterio = memo(p2, "memCriterio");
    auto* lc = new QLabel(QStringLiteral("Critério para monitoração da exposição"), p2);
    lc->setBuddy(memCriterio);
    f2->addWidget(lc, 2, 0, 1, 4);
    auto* bbCriterios = new QPushButton(QStringLiteral("Importar Definições e/ou Critérios"), p2);
    bbCriterios->setObjectName(QStringLiteral("bbImportaCriterios"));
    bbCriterios->setAutoDefault(false);
    f2->addWidget(bbCriterios, 2, 4, 1, 2);
    f2->addWidget(memCriterio, 3, 0, 1, 6);
    pcPaginas->addTab(p2, QStringLiteral("Avaliação de Resultados"));

    auto* p3 = new QWidget(pcPaginas);
    auto* v3 = new QVBoxLayout(p3);
    memObs = memo(p3, "memObs");
    auto* lo = new QLabel(QStringLiteral("Observações e Informações Adicionais"), p3);
    lo->setBuddy(memObs);
    v3->addWidget(lo);
    v3->addWidget(memObs);
    pcPaginas->addTab(p3, QStringLiteral("Obs. e Inf. Adicionais"));

    auto* p4 = new QWidget(pcPaginas);
    auto* v4 = new QHBoxLayout(p4);
    const char* nomesMapa[] = { "bbMapaP", "bbMapaM", "bbMapaG", "bbMapaLimpa" };
    const QString textosMapa[]
        = { QStringLiteral("PEQUENO"), QStringLiteral("MÉDIO"), QStringLiteral("GRANDE"), QStringLiteral("LIMPA") };
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(textosMapa[i], p4);
        b->setObjectName(QString::fromLatin1(nomesMapa[i]));
        b->setAutoDefault(false);
        b->setIconSize(QSize(20, 20));
        v4->addWidget(b);
        m_mapas << b;
        // The button's position is the size: 0, 1 and 2 for the three symbols, while the fourth
        // passes -1 to clear the choice. escolheMapa() finds the buttons in m_mapas by the same
        // positions.
        connect(b, &QPushButton::clicked, this, [this, i] { escolheMapa(i < 3 ? i : -1); });
    }
    auto* grau = new QVBoxLayout;
    grau->addWidget(new QLabel(QStringLiteral("GRAU DO RISCO"), p4));
    lMapa = new QLabel(p4);
    lMapa->setObjectName(QStringLiteral("lMapa"));
    // escolheMapa() scales the symbol to this label's size, and it first runs before the dialog is
    // laid out, so the size has to be fixed here.
    lMapa->setFixedSize(64, 64);
    lMapaTexto = new QLabel(p4);
    lMapaTexto->setObjectName(QStringLiteral("lMapaTexto"));
    grau->addWidget(lMapa);
    grau->addWidget(lMapaTexto);
    v4->addLayout(grau);
    v4->addStretch();
    pcPaginas->addTab(p4, QStringLiteral("Mapa de Risco"));
    // The heading grows with a long agent description: the pages scroll
    // rather than squeeze their inputs below their height.
    Geral::RolaPaginas(pcPaginas);
    v->addWidget(pcPaginas, 1);

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* bbGrava = botaoBarra(this, barra, "bbGrava", QStringLiteral("&Grava"));
    auto* bbCancela = botaoBarra(this, barra, "bbCancela", QStringLiteral("&Cancela"));
    v->addLayout(barra);

    // Column names, as a validation error reports them, mapped to the widget that edits each one.
    // focaColuna() uses it to take the user to the refused field; a column left out here simply
    // moves no focus. The measures must already be in m_medidas, as they are taken by position.
    m_campos = { { QStringLiteral("ID_PERIGO"), edtPerigo }, { QStringLiteral("ID_AGENTE"), edtAgente },
        { QStringLiteral("PERFIL_EXP_FONTES_CIRC"), memFontes },
        { QStringLiteral("PERFIL_EXP_TIPO_AVALIACAO"), cbTipoAvaliacao },
        { QStringLiteral("NORMATIZACAO_LEI_NR_NBR"), memNormatizacao },
        { QStringLiteral("NORMATIZACAO_LIMITE_EXPOSICAO"), edtLimite },
        { QStringLiteral("PERFIL_EXP_UNIDADE_MEDIDA"), cbUnidade },
        { QStringLiteral("MED_CONT_EXIST_POAD"), m_medidas.at(0) },
        { QStringLiteral("MED_CONT_EXIST_POAD_EFICAZ"), m_medidas.at(1) },
        { QStringLiteral("MED_CONT_EXIST_EPC"), m_medidas.at(2) },
        { QStringLiteral("MED_CONT_EXIST_EPC_EFICAZ"), m_medidas.at(3) },
        { QStringLiteral("MED_CONT_EXIST_EPI"), m_medidas.at(4) },
        { QStringLiteral("MED_CONT_EXIST_EPI_EFICAZ"), m_medidas.at(5) },
        { QStringLiteral("AVALIA_RESULT_G"), cbGravidade }, { QStringLiteral("AVALIA_RESULT_E"), cbExposicao },
        { QStringLiteral("CRITERIO_MONITORACAO_EXP"), memCriterio } };

    edtPerigo->installEventFilter(this);
    edtAgente->installEventFilter(this);
    // editingFinished comes with Enter or when the box loses focus, so the catalogue is read once
    // for a typed code and not at each digit.
    connect(edtPerigo, &QLineEdit::editingFinished, this, &TfrmPGR_InventarioRiscos_Edicao::mostraPerigo);
    connect(edtAgente, &QLineEdit::editingFinished, this, &TfrmPGR_InventarioRiscos_Edicao::mostraAgente);
    connect(bbPerigo, &QPushButton::clicked, this, [this] {
        const std::optional<int> p = RegistryScreen::escolhe(Chaves::PerigosPGR, this);
        if (p && *p > 0) {
            edtPerigo->setText(QString::number(*p));
            // setText() doesn't emit editingFinished, so the description has to be refreshed by
            // hand after a pick. A cancelled picker leaves both the code and the description
            // alone.
            mostraPerigo();
        }
    });
    connect(bbAgente, &QPushButton::clicked, this, [this] {
        const std::optional<int> a = RegistryScreen::escolhe(Chaves::Agentes, this);
        if (a && *a > 0) {
            edtAgente->setText(QString::number(*a));
            mostraAgente();
        }
    });
    connect(bbCadAgentes, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos_Edicao::cadastroAgentes);
    connect(bbFontes, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos_Edicao::importaFonte);
    connect(bbCriterios, &QPushButton::clicked, this, &TfrmPGR_InventarioRiscos_Edicao::importaCriterio);
    for (QComboBox* c : { cbGravidade, cbExposicao, cbProbabilidade })
        connect(c, &QComboBox::currentIndexChanged, this, &TfrmPGR_InventarioRiscos_Edicao::classifica);
    connect(
        cbTipoAvaliacao, &QComboBox::currentIndexChanged, this, &TfrmPGR_InventarioRiscos_Edicao::tipoAvaliacaoMudou);
    connect(bbGrava, &QPushButton::clicked, this, [this] {
        // The dialog closes only after a successful save; otherwise it stays open for the user to
        // correct the input.
        if (grava())
            accept();
    });
    connect(bbCancela, &QPushButton::clicked, this, &QDialog::reject);
}

// Copies m_risco to the widgets. Setting the combos already fires their change slots with the form
// half filled, so the calls at the end matter: they settle the colours and the visible fields once
// all the values are in.
void TfrmPGR_InventarioRiscos_Edicao::mostra()
{
    const P::Risco& r = m_risco;
    edtPerigo->setText(r.idPerigo > 0 ? QString::number(r.idPerigo) : QString());
    edtAgente->setText(r.idAgente > 0 ? QString::number(r.idAgente) : QString());
    memFontes->setPlainText(r.fontes);
    memNormatizacao->setPlainText(r.normatizacao);
    // findData() gives -1 for an empty or unknown code, which leaves the combo blank.
    cbTipoAvaliacao->setCurrentIndex(cbTipoAvaliacao->findData(r.tipoAvaliacao));
    edtLimite->setValue(r.limite);
    edtIntensidade->setValue(r.intensidade);
    edtTecnica->setText(r.tecnica);
    // The unit is kept as its position in P::unidades(), and le() reads it back the same way, so
    // reordering that list would change the unit of existing rows.
    cbUnidade->setCurrentIndex(r.unidade);
    const QString medidas[] = { r.poad, r.poadEficaz, r.epc, r.epcEficaz, r.epi, r.epiEficaz };
    for (int i = 0; i < 6; ++i)
        m_medidas.at(i)->setCurrentIndex(m_medidas.at(i)->findData(medidas[i]));
    // A scale has no blank word, so a negative value such as -1 is shown as the first one, and a
    // save then writes 0 in its place.
    cbGravidade->setCurrentIndex(qMax(0, r.gravidade));
    cbExposicao->setCurrentIndex(qMax(0, r.exposicao));
    cbProbabilidade->setCurrentIndex(qMax(0, r.probabilidade));
    memCriterio->setPlainText(r.criterio);
    memObs->setPlainText(r.observacoes);
    mostraPerigo();
    mostraAgente();
    const int t = r.mapa == QLatin1String("P") ? 0
        : r.mapa == QLatin1String("M")         ? 1
        : r.mapa == QLatin1String("G")         ? 2
                                               : -1;
    escolheMapa(t);
    m_risco.imagemMapa = r.imagemMapa;
    // Needed even though the combos are connected: on a new row they may already stand at the
    // index being set, and then no signal comes and the three result labels would stay unpainted.
    classifica();
    // Comes after the fields are filled because it empties the measurement fields of a qualitative
    // row. Run earlier, the values set afterwards would stay behind in the hidden boxes.
    tipoAvaliacaoMudou();
}

void TfrmPGR_InventarioRiscos_Edicao::mostraPerigo()
{
    // A blank box, letters, or a number too large for an int all become 0, which clears the
    // description without a message.
    const int id = edtPerigo->text().trimmed().toInt();
    if (id <= 0) {
        lDescPerigo->clear();
        return;
    }
    Dialogos::protege([&] {
        const std::optional<QString> d = AgentesRegras::descricaoPerigo(m_dm.dbTolvane(), id);
        if (d) {
            lDescPerigo->setText(*d);
        } else {
            lDescPerigo->clear();
            // The refused code stays in the box so that it can be corrected; only its description
            // is cleared.
            Dialogos::erro(QStringLiteral("Perigo não cadastrado"));
            edtPerigo->setFocus();
        }
    });
}

// Shows what the catalogue knows about the typed agent. All four displays are cleared first, so a
// blank or unknown code never stays next to the previous agent's data. In those cases m_risco is
// left alone and keeps the last known risk group.
void TfrmPGR_InventarioRiscos_Edicao::mostraAgente()
{
    const int id = edtAgente->text().trimmed().toInt();
    lDescAgente->clear();
    lTipoRisco->clear();
    lEsocial->clear();
    memLesoes->clear();
    if (id <= 0)
        return;
    Dialogos::protege([&] {
        const std::optional<P::Agente> a = P::agente(m_dm.dbTolvane(), id);
        if (!a) {
            Dialogos::erro(QStringLiteral("Risco não cadastrado"));
            edtAgente->setFocus();
            return;
        }
        lDescAgente->setText(a->descricao);
        lTipoRisco->setText(Geral::RetornaDescRisco(a->idRisco));
        lEsocial->setText(a->codigoEsocial);
        memLesoes->setPlainText(a->efeitos);
        if (a->idRisco != m_risco.idRisco) {
            // Set before escolheMapa(), which draws from m_risco.idRisco. With size "M" chosen and
            // an agent from another group, t is 1, so the icons are redrawn and the medium picture
            // is rebuilt for the new group while the size stays the same. An agent of the same
            // group skips this.
            m_risco.idRisco = a->idRisco;
            // The symbols follow the new agent's colour group.
            const int t = m_risco.mapa == QLatin1String("P") ? 0
                : m_risco.mapa == QLatin1String("M")         ? 1
                : m_risco.mapa == QLatin1String("G")         ? 2
                                                             : -1;
            escolheMapa(t);
        }
    });
}

// Works out severity, impact and deadline from the three scale positions each time one of them
// changes. The results live only in the labels: le() takes the scales and not these texts, so
// nothing here has to be kept in step with the row.
void TfrmPGR_InventarioRiscos_Edicao::classifica()
{
    const CR::Resultado r
        = CR::ClassifyRisk(cbGravidade->currentIndex(), cbExposicao->currentIndex(), cbProbabilidade->currentIndex());
    pinta(lSeveridade, r.corSeveridade, r.corSeveridadeFonte, r.palavraSeveridade());
    pinta(lImpacto, r.corImpacto, r.corImpactoFonte, r.impacto);
    pinta(lPrazo, r.corPrazo, r.corPrazoFonte, r.prazo);
}

// Hides the measurement fields for a qualitative assessment and shows them for the others.
// Changing to qualitative and back brings the fields back empty, since what was typed is not
// remembered.
void TfrmPGR_InventarioRiscos_Edicao::tipoAvaliacaoMudou()
{
    const bool qualitativa = cbTipoAvaliacao->currentData().toString() == QLatin1String(P::kTipoQualitativa);
    // Hiding alone would not be enough: le() reads these boxes whether visible or not, so they are
    // emptied to keep leftover figures out of the saved row.
    if (qualitativa) {
        edtTecnica->clear();
        edtIntensidade->setValue(0);
        edtLimite->setValue(0);
        cbUnidade->setCurrentIndex(0);
    }
    for (QWidget* w : { static_cast<QWidget*>(edtTecnica), static_cast<QWidget*>(edtIntensidade),
             static_cast<QWidget*>(edtLimite), static_cast<QWidget*>(cbUnidade) }) {
        w->setVisible(!qualitativa);
        // The labels were made by addRow() from plain text and no member points to them, so the
        // form layout is asked for each one. Without this the captions would stand beside empty
        // space.
        if (auto* f = qobject_cast<QFormLayout*>(w->parentWidget()->layout()))
            if (QWidget* l = f->labelForField(w))
                l->setVisible(!qualitativa);
    }
    if (QWidget* n = findChild<QWidget*>(QStringLiteral("lNotaIntensidade")))
        n->setVisible(!qualitativa);
}

// Chooses the map symbol: 0, 1 or 2 for small, medium and large, negative for none. A larger
// number would run past the three texts. It writes both the size code and the picture into
// m_risco, which is the only place le() gets them from.
void TfrmPGR_InventarioRiscos_Edicao::escolheMapa(int tamanho)
{
    // All three icons are redrawn on each call, as the risk group may have changed since the last
    // one.
    for (int i = 0; i < 3; ++i) {
        QPixmap px = QPixmap::fromImage(P::simboloMapa(m_risco.idRisco, i));
        m_mapas.at(i)->setIcon(QIcon(px));
    }
    for (int i = 0; i < 4; ++i) {
        // Exactly one button gets the border: size 1 marks the second, and -1 marks the fourth,
        // "LIMPA".
        const bool escolhido = (i < 3 && i == tamanho) || (i == 3 && tamanho < 0);
        m_mapas.at(i)->setStyleSheet(escolhido ? QStringLiteral("border: 3px solid red;") : QString());
    }
    m_risco.mapa = P::codigoMapa(tamanho);
    if (tamanho < 0) {
        // The picture goes together with the code, so a row without a symbol doesn't keep the old
        // image.
        m_risco.imagemMapa.clear();
        lMapa->clear();
        lMapaTexto->clear();
        return;
    }
    const QImage img = P::simboloMapa(m_risco.idRisco, tamanho);
    // The row gets the symbol at its drawn size; only the copy shown in the label is scaled.
    m_risco.imagemMapa = P::bmp(img);
    lMapa->setPixmap(QPixmap::fromImage(img).scaled(lMapa->size(), Qt::KeepAspectRatio));
    static const QString textos[] = { QStringLiteral("PEQUENO"), QStringLiteral("MÉDIO"), QStringLiteral("GRANDE") };
    lMapaTexto->setText(textos[tamanho]);
}

// Adds the picked criterion on a new line below the text already there. Cancelling or a blank
// answer changes nothing. Unlike importaFonte(), it doesn't look for repeats, so picking the same
// criterion twice adds it twice.
void TfrmPGR_InventarioRiscos_Edicao::importaCriterio()
{
    const std::optional<QString> t = Telas::abre(Chaves::CriteriosPGR, QStringLiteral("MONITORACAO"), this);
    if (t && !t->trimmed().isEmpty())
        memCriterio->appendPlainText(P::linhaCriterio(*t));
}

void TfrmPGR_InventarioRiscos_Edicao::cadastroAgentes()
{
    // Without this right the registry is not opened and the form stays as it was.
    if (!m_dm.sessao().Direitos.VerifAgentes) {
        Dialogos::erro(QStringLiteral("Você não tem autorização para este módulo"));
        return;
    }
    Telas::abre(Chaves::Agentes, this);
    // An agent's effects corrected there show at once.
    mostraAgente();
}

void TfrmPGR_InventarioRiscos_Edicao::importaFonte()
{
    // The catalogue shows for which GHE and risk the source is picked.
    QString agente = edtAgente->text().trimmed();
    // Agent 15 with eSocial text X1 and description Ruído reads "15-X1-Ruído". With no agent
    // typed, the risk line shows its caption alone.
    if (!agente.isEmpty())
        agente += QStringLiteral("-") + lEsocial->text() + QStringLiteral("-") + lDescAgente->text();
    const QString linhas = QStringLiteral("            Setor: ") + m_setorTexto
        + QStringLiteral("\n  Formatação(GHE): ") + m_gheTexto + QStringLiteral("\n            Risco: ") + agente;
    Telas::Abertura a = RegistryScreen::comoSeletor();
    // The selector's own preparation is captured before `a.prepara` is replaced and runs first, so
    // the catalogue still works as a picker and only gains the label. A window whose layout isn't
    // a box layout opens without it.
    a.prepara = [seletor = a.prepara, linhas](QWidget* w) {
        seletor(w);
        if (auto* caixa = qobject_cast<QBoxLayout*>(w->layout())) {
            auto* l = new QLabel(linhas, w);
            l->setObjectName(QStringLiteral("lInformacoesPGR"));
            // The captions are padded with spaces to 17 characters before the colon, which lines
            // up only in a fixed-width font.
            l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            caixa->insertWidget(1, l);
        }
    };
    const std::optional<int> f = Telas::abre(Chaves::FontesGeradoras, this, a);
    if (!f || *f <= 0)
        return;
    Dialogos::protege([&] {
        const QString d = Geral::RetornaDescFonteGeradora(m_dm.dbTolvane(), *f);
        const QString linha = QStringLiteral("- ") + d;
        // Whole lines are compared, so "- Motor" is still added when "- Motor a diesel" is there,
        // but not a second time. A source without a description adds nothing.
        if (!d.isEmpty() && !memFontes->toPlainText().split(QLatin1Char('\n')).contains(linha))
            memFontes->appendPlainText(linha);
    });
}

// Gathers the row as it stands on the screen without changing the form. It starts from a copy of
// m_risco, because the risk group, the map code and the map picture have no input of their own and
// would be lost if it started from an empty row.
P::Risco TfrmPGR_InventarioRiscos_Edicao::le() const
{
    P::Risco r = m_risco;
    r.idPerigo = edtPerigo->text().trimmed().toInt();
    r.idAgente = edtAgente->text().trimmed().toInt();
    r.fontes = memFontes->toPlainText();
    r.normatizacao = memNormatizacao->toPlainText();
    r.tipoAvaliacao = cbTipoAvaliacao->currentData().toString();
    r.limite = edtLimite->value();
    r.intensidade = edtIntensidade->value();
    r.tecnica = edtTecnica->text();
    // A combo with nothing selected gives -1, which is saved as the first unit, position 0.
    r.unidade = qMax(0, cbUnidade->currentIndex());
    // Same order as m_medidas. An unanswered question has no item data and becomes an empty
    // string.
    QString* medidas[] = { &r.poad, &r.poadEficaz, &r.epc, &r.epcEficaz, &r.epi, &r.epiEficaz };
    for (int i = 0; i < 6; ++i)
        *medidas[i] = m_medidas.at(i)->currentData().toString();
    r.gravidade = cbGravidade->currentIndex();
    r.exposicao = cbExposicao->currentIndex();
    r.probabilidade = cbProbabilidade->currentIndex();
    r.criterio = memCriterio->toPlainText();
    r.observacoes = memObs->toPlainText();
    return r;
}

// Takes the user to the field of a refused column: "AVALIA_RESULT_E" opens the second page and
// focuses the exposure scale. The page is changed first, since a field on a hidden page could not
// show the focus. Hazard, agent and sources sit above the pages, so for them the page stays as it
// is.
void TfrmPGR_InventarioRiscos_Edicao::focaColuna(const QString& coluna)
{
    static const QStringList pagina1
        = { QStringLiteral("PERFIL_EXP_TIPO_AVALIACAO"), QStringLiteral("NORMATIZACAO_LEI_NR_NBR"),
              QStringLiteral("NORMATIZACAO_LIMITE_EXPOSICAO"), QStringLiteral("PERFIL_EXP_UNIDADE_MEDIDA") };
    static const QStringList pagina2 = { QStringLiteral("AVALIA_RESULT_G"), QStringLiteral("AVALIA_RESULT_E"),
        QStringLiteral("CRITERIO_MONITORACAO_EXP") };
    if (pagina1.contains(coluna) || coluna.startsWith(QLatin1String("MED_CONT_")))
        pcPaginas->setCurrentIndex(0);
    else if (pagina2.contains(coluna))
        pcPaginas->setCurrentIndex(1);
    if (QWidget* w = m_campos.value(coluna))
        w->setFocus();
}

// Saves the form and tells whether it worked. Each kind of failure leaves the user somewhere else:
// a validation error at the refused field, a conflict where they were, and other zk errors at the
// hazard code with the first page open.
bool TfrmPGR_InventarioRiscos_Edicao::grava()
{
    const P::Risco r = le();
    try {
        // The agent code may have been changed in the form, so the one the dialog was opened with
        // goes along with the new row.
        P::grava(m_dm.dbTolvane(), m_ghe, r, m_idAgenteAntigo, m_carregada);
    } catch (const zk::ValidationError& e) {
        Dialogos::erro(e.message(), e.title());
        focaColuna(e.field());
        return false;
    } catch (const zk::ConflictError& e) {
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::Error& e) {
        Dialogos::erro(QStringLiteral("Ocorreram erros. Tente novamente !!!\n\n") + e.message());
        pcPaginas->setCurrentIndex(0);
        edtPerigo->setFocus();
        return false;
    }
    // Reached only when P::grava() returned normally, so after a failed attempt m_salvo keeps the
    // value it had.
    m_salvo = r.idAgente;
    return true;
}
