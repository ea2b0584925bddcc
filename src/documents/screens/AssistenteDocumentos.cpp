#include "documents/screens/AssistenteDocumentos.h"
#include "documents/screens/ConteudosAssistente.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralPCMSO.h"
#include "core/screens/Estilo.h"
#include "core/screens/Telas.h"
#include "documents/screens/GrupoOpcoes.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlRecord>
#include <QTabWidget>
#include <QVBoxLayout>

namespace A = Assistente;
namespace Sql = zk::data::Sql;

namespace {

const char* const kPartesPCMSO[] = { " 1 - Capa", " 2 - Sumário", " 3 - Pré-introduçao",
    " 4 - Texto Padrão (Introdução)", " 5 - NR7", " 6 - Listagem de Empregados", " 7 - Calendário de Vacinacao",
    " 8 - Formatação", " 9 - Relatório Anual (Quadro III)", "10 - Cronograma. . . . . . . . . . . ", "11 - Anexos",
    "12 - Bibliografia" };
const char* const kPartesPGR[] = { "1 - Capa", "2 - Sumário", "3 - Pré-Introdução", "4 - Texto Padrão (Introdução)",
    "5 - Inventário de Riscos", "6 - Plano de Ação", "7 - Mapa de Risco", "8 - Conclusão", "9 - Anexos" };

QStringList chaves(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* c : l)
        r << QLatin1String(c);
    return r;
}

QLineEdit* campoData(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setFixedWidth(90);
    e->setPlaceholderText(QStringLiteral("  /  /    "));
    return e;
}

QString texto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QGroupBox* listaPartes(const QString& titulo, const char* const* itens, int n, QList<QCheckBox*>& caixas,
    const QString& prefixo, QWidget* parent)
{
    auto* g = new QGroupBox(titulo, parent);
    auto* l = new QVBoxLayout(g);
    l->setSpacing(2);
    for (int i = 0; i < n; ++i) {
        auto* cb = new QCheckBox(QString::fromUtf8(itens[i]), g);
        cb->setObjectName(prefixo + QString::number(i));
        l->addWidget(cb);
        caixas << cb;
    }
    return g;
}

QWidget* rolavel(QWidget* conteudo)
{
    auto* s = new QScrollArea;
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setWidget(conteudo);
    return s;
}

} // namespace

TfrmRelRelatorioAnualAssistentePPRA::TfrmRelRelatorioAnualAssistentePPRA(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_grupos(new GrupoOpcoes(this))
{
    setObjectName(QStringLiteral("TfrmRelRelatorioAnualAssistentePPRA"));
    setWindowTitle(QStringLiteral("Assistente (Visualização/Impressão) do PCMSO, PGR, AET, etc."));
    auto* raiz = new QVBoxLayout(this);

    auto* cab = new QGridLayout;
    pCliente = new QLabel(QStringLiteral("Cliente: "), this);
    pCliente->setObjectName(QStringLiteral("pCliente"));
    cab->addWidget(pCliente, 0, 0, 1, 8);
    auto linha = [&](int r, const QString& doc, QLabel*& cod, QLabel*& ano, QLineEdit*& ini, QLineEdit*& fim) {
        cod = new QLabel(this);
        ano = new QLabel(this);
        ini = campoData(this);
        fim = campoData(this);
        cab->addWidget(new QLabel(QStringLiteral("CÓDIGO"), this), r, 0);
        cab->addWidget(cod, r, 1);
        cab->addWidget(new QLabel(doc, this), r, 2);
        cab->addWidget(ano, r, 3);
        cab->addWidget(new QLabel(QStringLiteral("Período "), this), r, 4);
        cab->addWidget(ini, r, 5);
        cab->addWidget(new QLabel(QStringLiteral("a"), this), r, 6);
        cab->addWidget(fim, r, 7);
    };
    linha(1, QStringLiteral("PCMSO "), pCodPCMSO, pAnoBasePCMSO, edtDataIni, edtDataFim);
    linha(2, QStringLiteral("PGR "), pCodPGR, pAnoBasePGR, edtDataIniPGR, edtDataFimPGR);
    pPeriodoPGR = new QLabel(this);
    cab->addWidget(pPeriodoPGR, 2, 8);
    pAnoBasePCMSO->setAutoFillBackground(true);
    cbAnoBase = new QComboBox(this);
    cbAnoBase->setObjectName(QStringLiteral("cbAnoBase"));
    cab->addWidget(new QLabel(QStringLiteral("Ano Base"), this), 1, 9);
    cab->addWidget(cbAnoBase, 1, 10);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("LMDButton1"));
    cab->addWidget(fechar, 0, 10);
    cab->setColumnStretch(8, 1);
    raiz->addLayout(cab);

    pcAssistente = new QTabWidget(this);
    pcAssistente->setObjectName(QStringLiteral("pcAssistente"));
    pcAssistente->setTabPosition(QTabWidget::West);
    pcAssistente->addTab(paginaBasicas(), QStringLiteral("Informações Básicas"));
    pcAssistente->addTab(paginaPCMSO(), QStringLiteral("PCMSO"));
    pcAssistente->addTab(new QWidget, QStringLiteral("Qtd. de Empregados"));
    pcAssistente->addTab(paginaCadastros(), QStringLiteral("Cadastros"));
    pcAssistente->addTab(paginaPGR(), QStringLiteral("PGR"));
    raiz->addWidget(pcAssistente, 1);

    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbAnoBase, &QComboBox::activated, this, [this] { anoBaseEscolhido(); });
    connect(pcAssistente, &QTabWidget::currentChanged, this, [this](int i) {
        if (pcAssistente->tabText(i) == QLatin1String("PCMSO"))
            TipoImpressao = QStringLiteral("PCMSO");
        else if (pcAssistente->tabText(i) == QLatin1String("PGR")) {
            TipoImpressao = QStringLiteral("PGRNR1");
            if (m_idUltimoPGR > 0)
                edtDataElaboracaoPGR->setText(texto(A::dataElaboracaoPGR(m_dm.dbTolvane(), m_idUltimoPGR)));
        }
    });
    resize(1280, 700);
}

QWidget* TfrmRelRelatorioAnualAssistentePPRA::paginaBasicas()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(m_grupos->grupo(QStringLiteral("Protocolo de entrega"),
        chaves({ "cgImprimirProtocolo", "cg2em1", "cgGravar", "cgNaoTotalizarPaginas", "cgOcultarPaginas" }), w));
    l->addWidget(m_grupos->grupo(QStringLiteral("Cronograma"),
        chaves({ "cgMostrarDataCronograma", "cgMostrarXCronograma", "cgMostrarRevisoesPCMSO" }), w));
    l->addWidget(m_grupos->grupo(QStringLiteral("Logotipo"), chaves({ "cgTrocarLogotipo" }), w));
    m_grupos->caixa(QStringLiteral("cgTrocarLogotipo"))->setMinimumWidth(300);
    m_grupos->caixa(QStringLiteral("cgTrocarLogotipo"))
        ->setText(m_grupos->caixa(QStringLiteral("cgTrocarLogotipo"))
                      ->text()
                      .replace(QStringLiteral(" no PCMSO e "), QStringLiteral(" no PCMSO e\n")));
    l->addStretch();
    return rolavel(w);
}

QWidget* TfrmRelRelatorioAnualAssistentePPRA::paginaPCMSO()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* esq = new QVBoxLayout;
    esq->addWidget(listaPartes(QStringLiteral("Opção de Impressão"), kPartesPCMSO, A::QtdPartesPCMSO, cgOpcoesPCMSO,
        QStringLiteral("cgOpcoesPCMSO_"), w));
    auto* todos = new QPushButton(QStringLiteral("Sel. Todos"), w);
    auto* limpa = new QPushButton(QStringLiteral("Limpa Todos"), w);
    connect(todos, &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : cgOpcoesPCMSO)
            c->setChecked(true);
    });
    connect(limpa, &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : cgOpcoesPCMSO)
            c->setChecked(false);
    });
    auto* tl = new QHBoxLayout;
    tl->addWidget(todos);
    tl->addWidget(limpa);
    esq->addLayout(tl);
    cbSetor_PCMSO = new QComboBox(w);
    cbSetor_PCMSO->setObjectName(QStringLiteral("cbSetor_PCMSO"));
    auto* sl = new QHBoxLayout;
    sl->addWidget(new QLabel(QStringLiteral("Setor"), w));
    sl->addWidget(cbSetor_PCMSO);
    sl->addStretch();
    esq->addLayout(sl);
    auto* revisoes = new QPushButton(QStringLiteral("Controle de Revisões"), w);
    revisoes->setObjectName(QStringLiteral("bControleRevisoesPCMSO"));
    esq->addWidget(revisoes);
    bFormatacao = new QPushButton(QStringLiteral("Formatação"), w);
    bFormatacao->setObjectName(QStringLiteral("bFormatacao"));
    esq->addWidget(bFormatacao);
    auto* bImprime = new QPushButton(QStringLiteral("&Visualizar PCMSO"), w);
    bImprime->setObjectName(QStringLiteral("bbImprimePCMSO"));
    esq->addWidget(bImprime);
    esq->addWidget(ConteudosAssistente::botoes(
        m_dm, QStringLiteral("PCMSO"), [this] { return opcoes().marcada(QStringLiteral("cgOrdemPCMSO")); }, w));
    esq->addStretch();
    l->addLayout(esq);

    auto* dir = new QVBoxLayout;
    dir->addWidget(m_grupos->grupo(QStringLiteral("Opções do PCMSO"),
        chaves({ "cgCIPA", "cgOcultarEmpregados", "cgOcultarIntensidade", "cgOcultarCodeSocial",
            "cgOcultarResponsavelLegal", "cgOcultarJornada", "cgOcultarMedicos", "cgMostrarTermoMedicos",
            "cgOcultarGraudeRisco", "cgCBO", "cgImgAssinaturaCapaPCMSO", "cgGerarSumarioPCMSO",
            "cgMostrarDescricaoAtivPCMSO", "cgOcultarRegistroMTB", "cgSaltarSetorPCMSO", "cgSaltarFuncaoPCMSO",
            "cgOcultarQualificacao", "cgOcultar_Danos", "cgOcultarResumoDanos", "cgImprimirCadastradoPCMSO",
            "cgOrdemPCMSO" }),
        w));
    dir->addStretch();
    l->addLayout(dir, 1);

    connect(revisoes, &QPushButton::clicked, this, [this] { abreControleRevisoes(); });
    connect(bImprime, &QPushButton::clicked, this, [this] { imprime(QStringLiteral("PCMSO")); });
    connect(bFormatacao, &QPushButton::clicked, this, [this] {
        if (!m_dm.sessao().Direitos.VerifEscopoPCMSO) {
            Dialogos::erro(QStringLiteral("Acesso negado."));
            return;
        }
        if (m_dm.cliente().id() <= 0) {
            Dialogos::erro(QStringLiteral("Cliente não configurado."));
            return;
        }
        Telas::Abertura escopo;
        escopo.prepara = [](QWidget* t) { t->setProperty("abertoDoAssistente", true); };
        Telas::abre(QStringLiteral("TfrmEscopoPCMSO"), this, escopo);
    });
    connect(cbSetor_PCMSO, &QComboBox::activated, this, [this] {
        if (cbSetor_PCMSO->currentText() != QLatin1String("Todos"))
            Telas::abre(QStringLiteral("TfrmSelSetoresPPRA_PCMSO"), this);
    });
    return rolavel(w);
}

QWidget* TfrmRelRelatorioAnualAssistentePPRA::paginaPGR()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* esq = new QVBoxLayout;
    esq->addWidget(listaPartes(QStringLiteral("Opção de Impressão"), kPartesPGR, A::QtdPartesPGR, cgOpcoesPGR,
        QStringLiteral("cgOpcoesPGR_"), w));
    esq->addWidget(m_grupos->grupo(QStringLiteral("Mostrar normas no PGR"),
        chaves({ "cgMostrarNormasPGR_NR1", "cgMostrarNormasPGR_NR18", "cgMostrarNormasPGR_NR22" }), w));
    cbSetor_PGR = new QComboBox(w);
    cbSetor_PGR->setObjectName(QStringLiteral("cbSetor_PGR"));
    auto* sl = new QHBoxLayout;
    sl->addWidget(new QLabel(QStringLiteral("Setor"), w));
    sl->addWidget(cbSetor_PGR);
    sl->addStretch();
    esq->addLayout(sl);
    auto* dl = new QGridLayout;
    edtDataUltimaVisita = campoData(w);
    edtDataElaboracaoPGR = campoData(w);
    edtDataElaboracaoPGR->setObjectName(QStringLiteral("edtDataElaboracaoPGR"));
    dl->addWidget(new QLabel(QStringLiteral("Data da Visita"), w), 0, 0);
    dl->addWidget(edtDataUltimaVisita, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Elaborado Em:"), w), 1, 0);
    dl->addWidget(edtDataElaboracaoPGR, 1, 1);
    esq->addLayout(dl);
    auto* bImprime = new QPushButton(QStringLiteral("Visualizar P&GR"), w);
    bImprime->setObjectName(QStringLiteral("bbPGR"));
    esq->addWidget(bImprime);
    esq->addWidget(ConteudosAssistente::botoes(m_dm, QStringLiteral("PGR"), {}, w));
    esq->addStretch();
    l->addLayout(esq);

    auto* dir = new QVBoxLayout;
    dir->addWidget(m_grupos->grupo(QStringLiteral("Opções do PGR"),
        chaves({ "cgGerarSumarioPGR", "cgSaltarPaginaPGR_Setor_GHE", "cgOcultarQtdFuncMapaRiscoPGR",
            "cgOcultarDimensionamentoCIPAPGR", "cgNaoRepetirCabecalhoPerigo", "cgPGRTR", "cgPGRAET", "cgAEP",
            "cgOcultarQtdEmpPGR", "cgMostrarDataVisita", "cgControleRevisoes", "cgImprimirCadastradoPGR",
            "cgOcultarDefinicoesMatriz", "cgOcultarAcompPDCA", "cgOcultarAcompCronograma" }),
        w));
    dir->addWidget(m_grupos->grupo(QStringLiteral("Engenheiro/Técnico de Segurança"),
        chaves({ "cgImgAssinaturaCapaPPRA", "labelEngenheiroSeguranca", "LabelTecSeguranca", "cgRespImple",
            "cgRespAcomp" }),
        w));
    dir->addStretch();
    l->addLayout(dir, 1);
    connect(bImprime, &QPushButton::clicked, this, [this] { imprime(QStringLiteral("PGRNR1")); });
    connect(cbSetor_PGR, &QComboBox::activated, this, [this] {
        if (cbSetor_PGR->currentText() != QLatin1String("Todos"))
            Telas::abre(QStringLiteral("TfrmSelSetoresPPRA_PCMSO"), this);
    });
    return rolavel(w);
}

QWidget* TfrmRelRelatorioAnualAssistentePPRA::paginaCadastros()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    struct Botao {
        const char* nome;
        const char* legenda;
        bool Rights::*direito;
        const char* negado;
        const char* tela;
        const char* semCliente; // nullptr: no client needed
    };
    static const Botao botoes[] = {
        { "LMDButton4", "Cadastro de &Clientes", &Rights::VerifClientes, "Acesso negado", "TfrmClienteCad", nullptr },
        { "LMDButton5", "Cadastro de &Empregados", &Rights::VerifEmpregados, "Acesso negado", "TfrmEmpregadoCad",
            "Cliente não configurado. Vá para a tela principal do sistema e tecle F2 para configurá-lo." },
        { "LMDButton3", "Cadastro de &Profissionais", &Rights::VerifProfissionais, "Acesso negado", "TfrmMedicosCad",
            nullptr },
        { "bInformacao", "Setores", &Rights::VerifSetoresTotal, "Acesso Negado...", "TfrmSetoresClienteCad", nullptr },
        { "LMDButton7", "Funções", &Rights::VerifFuncoesTotal, "Acesso Negado...", "TfrmFuncoesClienteCad", nullptr },
    };
    for (const Botao& b : botoes) {
        auto* pb = new QPushButton(QString::fromUtf8(b.legenda), w);
        pb->setObjectName(QLatin1String(b.nome));
        pb->setMinimumWidth(220);
        l->addWidget(pb, 0, Qt::AlignLeft);
        connect(pb, &QPushButton::clicked, this, [this, &b] {
            if (!(m_dm.sessao().Direitos.*b.direito)) {
                Dialogos::erro(QString::fromUtf8(b.negado));
                return;
            }
            if (b.semCliente && m_dm.cliente().id() <= 0) {
                Dialogos::erro(QString::fromUtf8(b.semCliente));
                return;
            }
            Telas::abre(QLatin1String(b.tela), this);
        });
    }
    l->addStretch();
    return w;
}

void TfrmRelRelatorioAnualAssistentePPRA::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_aberto) {
        m_aberto = true;
        abertura();
    }
}

void TfrmRelRelatorioAnualAssistentePPRA::abertura()
{
    auto& c = m_dm.dbTolvane();
    const int cli = m_dm.cliente().id();
    pCliente->setText(QStringLiteral("Cliente: ") + m_dm.cliente().razaoSocial());
    TipoPGR = A::tipoPGR(c, cli);

    const A::ContextoPGR pgr = A::contextoPGR(c, cli);
    _UltimoAnoBasePGR = pgr.ultimoAnoBase;
    m_idUltimoPGR = pgr.idUltimo;
    edtDataUltimaVisita->setText(texto(pgr.ultimaVisita));
    pCodPGR->setText(pgr.idUltimo > 0 ? QString::number(pgr.idUltimo) : QString());
    pAnoBasePGR->setText(pgr.ultimoAnoBase > 0 ? QString::number(pgr.ultimoAnoBase) : QString());
    pPeriodoPGR->setText(pgr.periodo);
    edtDataIniPGR->setText(texto(pgr.inicio));
    edtDataFimPGR->setText(texto(pgr.fim));

    for (QComboBox* s : { cbSetor_PCMSO, cbSetor_PGR }) {
        s->clear();
        s->addItems({ QStringLiteral("Todos"), QStringLiteral("Seleção") });
    }
    m_grupos->marca(QStringLiteral("cgTrocarLogotipo"), A::mostraLogoAssinatura(c));
    m_grupos->marca(QStringLiteral("cgOcultarPaginas"), m_dm.parametros().usuario.OCULTAR_PAGINA() >= 1);
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->inherits("TfrmEscopoPCMSO"))
            abertoDoEscopo = true;
    bFormatacao->setVisible(!abertoDoEscopo);

    // The PCMSO: "NULO" until the client has a base year.
    const Geral2::UltimoAnoBase pcmso = Geral2::ContextoPCMSO(c, cli);
    _UltimoAnoBasePCMSO = pcmso.anoBase;
    QPalette pal = pAnoBasePCMSO->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Window, pcmso.anoBase > 0 ? QColor(0x00, 0x80, 0x40) : QColor(0xD7, 0x00, 0x00));
    pAnoBasePCMSO->setPalette(pal);
    pAnoBasePCMSO->setText(pcmso.anoBase > 0 ? QString::number(pcmso.anoBase) : QStringLiteral("NULO"));
    pCodPCMSO->setText(QString::number(pcmso.idPCMSO));

    cbAnoBase->clear();
    cbAnoBase->addItems(A::anosBase(pcmso.anoBase, 0));
    cbAnoBase->setCurrentIndex(cbAnoBase->count() - 1);
    anoBaseEscolhido();
    pcAssistente->setCurrentIndex(0);

    const A::Partes p = A::leDadosIni(Geral::ArquivoIniUsuario());
    for (int i = 0; i < A::QtdPartesPCMSO; ++i)
        cgOpcoesPCMSO[i]->setChecked(p.pcmso[size_t(i)]);
    for (int i = 0; i < A::QtdPartesPGR; ++i)
        cgOpcoesPGR[i]->setChecked(p.itemPGR(i));

    A::restaura(c, cli, m_grupos->opcoes());
    UltimaRevisaoPCMSO
        = A::ultimaRevisaoPCMSO(c, cli, QDate::fromString(edtDataIni->text(), QStringLiteral("dd/MM/yyyy")));
}

void TfrmRelRelatorioAnualAssistentePPRA::anoBaseEscolhido()
{
    edtDataIni->clear();
    edtDataFim->clear();
    const int ano = cbAnoBase->currentText().toInt();
    if (ano <= 0)
        return;
    try {
        const Geral2::PeriodoCronograma per = Geral2::RetornaPeriodoCronogramaPCMSOPPRA(
            m_dm.dbTolvane(), QStringLiteral("PCMSO"), m_dm.cliente().id(), ano);
        edtDataIni->setText(texto(per.inicio));
        edtDataFim->setText(texto(per.fim));
    } catch (const zk::Error&) {
        // A start day the month does not have: no period shown.
    }
}

void TfrmRelRelatorioAnualAssistentePPRA::abreControleRevisoes()
{
    Telas::abre(QStringLiteral("TfrmRevisaoPCMSO"), this);
    UltimaRevisaoPCMSO = A::ultimaRevisaoPCMSO(
        m_dm.dbTolvane(), m_dm.cliente().id(), QDate::fromString(edtDataIni->text(), QStringLiteral("dd/MM/yyyy")));
}

const A::Opcoes& TfrmRelRelatorioAnualAssistentePPRA::opcoes() const
{
    return m_grupos->opcoes();
}

A::Partes TfrmRelRelatorioAnualAssistentePPRA::partes() const
{
    A::Partes p = A::leDadosIni(Geral::ArquivoIniUsuario());
    for (int i = 0; i < A::QtdPartesPCMSO; ++i)
        p.pcmso[size_t(i)] = cgOpcoesPCMSO[i]->isChecked();
    for (int i = 0; i < A::QtdPartesPGR; ++i)
        p.marcaItemPGR(i, cgOpcoesPGR[i]->isChecked(), TipoPGR == QLatin1String("PDCA"));
    return p;
}

void TfrmRelRelatorioAnualAssistentePPRA::gravaEscolhas()
{
    auto& c = m_dm.dbTolvane();
    A::gravaDadosIni(Geral::ArquivoIniUsuario(), partes());
    A::grava(c, opcoes());
    A::gravaMostraLogoAssinatura(c, opcoes().marcada(QStringLiteral("cgTrocarLogotipo")));
}

void TfrmRelRelatorioAnualAssistentePPRA::imprime(const QString& tipo)
{
    TipoImpressao = tipo;
    gravaEscolhas();
    if (tipo == QLatin1String("PCMSO")) {
        Telas::abre(QStringLiteral("TfrmRelRelatorioAnualAssistente"), this);
        return;
    }
    if (imprimePGR)
        imprimePGR(*this);
    else
        Dialogos::informacao(QStringLiteral("Esta tela ainda não está disponível nesta versão."));
}
