#include "medical_record/screens/FichaMedicaCad.h"

#include "medical_record/GravacaoFicha.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/RegistroServicos.h"
#include "core/ServicosImpressaoFicha.h"
#include "core/Variantes.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesCatalogos.h"
#include "core/screens/chaves/ChavesPcmso.h"
#include "medical_record/EditorFicha.h"
#include "medical_record/ExamesFicha.h"
#include "medical_record/ExamesLote.h"
#include "medical_record/FichasEmpregado.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/ProximoPeriodico.h"
#include "medical_record/ResultadoExames.h"
#include "medical_record/TiposFicha.h"
#include "medical_record/screens/BaixaFichasTelas.h"
#include "medical_record/screens/MensagensGravacao.h"
#include "medical_record/screens/ResultadoExamesTelas.h"
#include "medical_record/screens/SolicitacaoExamesTelas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace Sql = zk::data::Sql;

namespace {

const char* const kTitulosMemo[14]
    = { "01 - Queixa Ocupacional", "02 - Funções Anteriores", "03 - Doenças Pregressas", "04 - Antecedentes Familiares",
          "05 - Cabeça / Pescoço", "06 - Aparelho Circulatório/Respiratório", "07 - Aparelho Digestivo/Geniturinário",
          "08 - Aparelho Genitourinário", "09 - Aparelho Ósteo-Muscular", "10 - Aparelho Respiratório",
          "11 - Membros Inferiores", "12 - Fraturas / Luxações", "13 - Sistema Nervoso", "14 - Conclusão" };

// Object names of the twelve statements, in the packed order.
const char* const kNomesAptidao[12]
    = { "cgEquilibrio", "cgMaquinasMoveis", "cgAlimentos", "cgPNE", "cgEletricidade", "cgVeiculo", "cgTrabalhoQuente",
          "cgMaquinasPesadas", "cgVeiculoGrande", "cgInaptoEletricidade", "cgPlataformaAerea", "cgAlturaInterno" };

// The statements the disabled-person report excludes (packed order).
constexpr int kExcluidasPeloPNE[9] = { 0, 2, 4, 5, 6, 7, 8, 9, 10 };

QString numero(const QVariant& v, int casas)
{
    if (v.isNull() || !v.isValid())
        return QString();
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', casas);
}

QVariant leNumero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QVariant();
    bool ok = false;
    double d = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, &ok);
    if (!ok)
        d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? QVariant(d) : QVariant();
}

QLabel* valor(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& colunas)
{
    auto* g = new QTableWidget(0, colunas.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setAlternatingRowColors(true);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void linha(QTableWidget* g, int r, const QStringList& textos)
{
    for (int c = 0; c < textos.size(); ++c)
        g->setItem(r, c, new QTableWidgetItem(textos[c]));
}

// The colours of an agent's row by its group letter; other letters keep the grid's.
void coreLetra(QTableWidget* g, int r, const QString& letra)
{
    static const QMap<QString, std::pair<QColor, QColor>> cores = {
        { QStringLiteral("F"), { Qt::white, QColor(0, 66, 0) } },
        { QStringLiteral("Q"), { Qt::white, QColor(166, 0, 0) } },
        { QStringLiteral("B"), { Qt::white, QColor(81, 0, 0) } },
        { QStringLiteral("E"), { Qt::yellow, Qt::black } },
        { QStringLiteral("X"), { Qt::white, QColor(0, 0, 79) } },
    };
    const auto it = cores.constFind(letra);
    if (it == cores.constEnd())
        return;
    for (int c = 0; c < g->columnCount(); ++c)
        if (QTableWidgetItem* i = g->item(r, c)) {
            i->setForeground(it->first);
            i->setBackground(it->second);
        }
}

// The red of the risk and exam lines, dark enough for white text (4.5:1).
const QColor kVermelho(200, 0, 0);

QString dataTexto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

TfrmFichaMedicaCad::TfrmFichaMedicaCad(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("TfrmFichaMedicaCad"));
    setWindowTitle(QStringLiteral("Ficha Médica (A.S.O.)"));
    monta();
    // The form sees every key before its controls.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

TfrmFichaMedicaCad::~TfrmFichaMedicaCad() = default;

void TfrmFichaMedicaCad::monta()
{
    auto erro = [](const QString& m) { Dialogos::erro(m); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);

    // Identification panel.
    auto* ident = new QGroupBox(QStringLiteral("Identificação"), this);
    ident->setObjectName(QStringLiteral("pnlIdentificacao"));
    auto* g = new QGridLayout(ident);
    g->setContentsMargins(6, 2, 6, 2);
    g->setVerticalSpacing(1);
    const struct {
        const char* rotulo;
        QLabel** campo;
        const char* nome;
    } itens[] = { { "Cliente:", &lCliente, "lCliente" }, { "Ficha:", &lFicha, "lFicha" },
        { "Código especial:", &lCodigoEspecial, "lCodigoEspecial" }, { "Empregado:", &lEmpregado, "lEmpregado" },
        { "Nascimento:", &lNascimento, "lNascimento" }, { "CPF:", &lCPF, "lCPF" }, { "NIS/NIT:", &lNIS, "lNIS" },
        { "Data do exame:", &lDataExame, "lDataExame" }, { "Sexo:", &lSexo, "lSexo" }, { "Idade:", &lIdade, "lIdade" },
        { "Função:", &lFuncao, "lFuncao" }, { "Setor:", &lSetor, "lSetor" } };
    int i = 0;
    for (const auto& it : itens) {
        *it.campo = valor(ident, it.nome);
        auto* r = new QLabel(QString::fromUtf8(it.rotulo), ident);
        r->setBuddy(*it.campo);
        g->addWidget(r, i / 4, (i % 4) * 2);
        g->addWidget(*it.campo, i / 4, (i % 4) * 2 + 1);
        ++i;
    }
    for (int c = 0; c < 4; ++c)
        g->setColumnStretch(c * 2 + 1, 1);
    v->addWidget(ident);

    auto* faixa = new QHBoxLayout;
    pnlTipoExame = valor(this, "pnlTipoExame");
    QFont f = pnlTipoExame->font();
    f.setBold(true);
    pnlTipoExame->setFont(f);
    pnlDataExame = valor(this, "pnlDataExame");
    pnlCliente = valor(this, "pnlCliente");
    faixa->addWidget(pnlTipoExame);
    faixa->addSpacing(20);
    faixa->addWidget(pnlDataExame);
    faixa->addSpacing(20);
    faixa->addWidget(pnlCliente, 1);
    v->addLayout(faixa);

    pcPrincipal = new QTabWidget(this);
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    v->addWidget(pcPrincipal, 1);

    // Dados Gerais.
    {
        QWidget* pag = zk::grid::FormBuilder::scrollPage(
            pcPrincipal, QStringLiteral("Dados Gerais"), QStringLiteral("tsDadosGerais"));
        zk::grid::FormBuilder fb(pag, 2, erro);
        dbeLocal = fb.text({ .name = "dbeLocal", .label = "Local", .length = 50 });
        fb.newRow();
        dbeDataRetorno = fb.date({ .name = "dbeDataRetorno", .label = "Próximo Periódico:" });
        lPeriodicidade = new QLabel(pag);
        lPeriodicidade->setObjectName(QStringLiteral("lPeriodicidade"));
        fb.add(lPeriodicidade, QStringLiteral("Periodicidade"));
        fb.newRow();
        bbDica = new QPushButton(QStringLiteral("&Dica para cálculo"), pag);
        bbDica->setObjectName(QStringLiteral("bbDica"));
        fb.add(bbDica, QString());
        imgDicaSeisMeses = new QLabel(QStringLiteral("Base: audiometria a cada seis meses"), pag);
        imgDicaSeisMeses->setObjectName(QStringLiteral("imgDicaSeisMeses"));
        imgDicaPCMSO = new QLabel(QStringLiteral("Base: periodicidade do PCMSO"), pag);
        imgDicaPCMSO->setObjectName(QStringLiteral("imgDicaPCMSO"));
        fb.add(imgDicaSeisMeses, QString());
        fb.add(imgDicaPCMSO, QString());
        imgDicaSeisMeses->hide();
        imgDicaPCMSO->hide();
        connect(bbDica, &QPushButton::clicked, this,
            [this] { Telas::abre(QStringLiteral("TfrmFichaMedicaDicaCalculoRetorno"), this); });
        fb.newRow();
        gbConvenio = new QGroupBox(QStringLiteral("Faturamento por convênio"), pag);
        gbConvenio->setObjectName(QStringLiteral("gbConvenio"));
        auto* lg = new QGridLayout(gbConvenio);
        const struct {
            const char* rotulo;
            QLabel** campo;
            const char* nome;
        } conv[]
            = { { "Convênio:", &lConvenio, "lConvenio" }, { "Qtd. exames da guia:", &lQtdExamesGuia, "lQtdExamesGuia" },
                  { "Número da guia:", &lNumeroGuia, "lNumeroGuia" } };
        int linhaConv = 0;
        for (const auto& cv : conv) {
            *cv.campo = valor(gbConvenio, cv.nome);
            auto* r = new QLabel(QString::fromUtf8(cv.rotulo), gbConvenio);
            r->setBuddy(*cv.campo);
            lg->addWidget(r, linhaConv, 0);
            lg->addWidget(*cv.campo, linhaConv++, 1);
        }
        auto* rf = new QLabel(QStringLiteral("Faturamento:"), gbConvenio);
        cbFaturar = new QComboBox(gbConvenio);
        cbFaturar->setObjectName(QStringLiteral("cbFaturar"));
        cbFaturar->addItem(QStringLiteral("Faturar"), 1);
        cbFaturar->addItem(QStringLiteral("Não Faturar"), 2);
        rf->setBuddy(cbFaturar);
        lg->addWidget(rf, linhaConv, 0);
        lg->addWidget(cbFaturar, linhaConv, 1);
        connect(cbFaturar, &QComboBox::activated, this, &TfrmFichaMedicaCad::faturamentoMudou);
        lg->setColumnStretch(1, 1);
        fb.add(gbConvenio, QString(), 2);
        gbConvenio->hide();
    }
    // Anamnese.
    {
        auto* pag = new QWidget;
        pag->setObjectName(QStringLiteral("tsAnamnese"));
        auto* l = new QVBoxLayout(pag);
        l->setContentsMargins(0, 0, 0, 0);
        pcAnamnese = new QTabWidget(pag);
        pcAnamnese->setObjectName(QStringLiteral("pcAnamnese"));
        l->addWidget(pcAnamnese);
        pcPrincipal->addTab(pag, QStringLiteral("Anamnese"));
        QWidget* pront = zk::grid::FormBuilder::scrollPage(
            pcAnamnese, QStringLiteral("Prontuário"), QStringLiteral("tsProntuario"));
        sbAnamnese
            = qobject_cast<QScrollArea*>(pront->parentWidget() ? pront->parentWidget()->parentWidget() : nullptr);
        auto* corpo = new QVBoxLayout(pront);
        auto* sinais = new QWidget(pront);
        corpo->addWidget(sinais);
        {
            zk::grid::FormBuilder fb(sinais, 5, erro);
            dbePeso = fb.number({ .name = "dbePeso", .label = "Peso (kg)", .length = 9, .decimals = 3 });
            dbeAltura = fb.number({ .name = "dbeAltura", .label = "Altura (cm)", .length = 5 });
            dbePressaoX = fb.number({ .name = "dbePressaoX", .label = "Pressão (mm/Hg)", .length = 4 });
            dbePressaoY = fb.number({ .name = "dbePressaoY", .label = "por", .length = 4 });
            dbeFrequencia = fb.number({ .name = "dbeFrequencia", .label = "Freq. cardíaca (bpm)", .length = 4 });
        }
        for (QLineEdit* e : { dbePeso, dbeAltura })
            connect(e, &QLineEdit::editingFinished, this, [this] {
                if (!m_carregando)
                    CalculaIMC();
            });
        auto* imc = new QHBoxLayout;
        lIMC = valor(pront, "lIMC");
        lIMC->setText(QStringLiteral("IMC: "));
        lIMC->setMinimumWidth(lIMC->fontMetrics().horizontalAdvance(QStringLiteral("IMC: 8888")));
        imc->addWidget(lIMC);
        for (int k = 0; k < 8; ++k) {
            auto* led = new QLabel(EditorFicha::legendasIMC()[k], pront);
            led->setObjectName(QStringLiteral("ledIMC%1").arg(k));
            led->setAlignment(Qt::AlignCenter);
            led->setFrameShape(QFrame::Box);
            led->setMargin(2);
            ledIMC[k] = led;
            imc->addWidget(led);
        }
        imc->addStretch();
        corpo->addLayout(imc);
        Liga(-1);
        auto* rotExames = new QLabel(QStringLiteral("Exames complementares da ficha"), pront);
        corpo->addWidget(rotExames);
        grdExamesAnamnese = grade(pront, "grdExamesAnamnese",
            { QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Resultado") });
        grdExamesAnamnese->setFixedHeight(grdExamesAnamnese->fontMetrics().lineSpacing() * 5 + 12);
        corpo->addWidget(grdExamesAnamnese);
        for (int k = 0; k < 14; ++k) {
            auto* rot = new QLabel(QString::fromUtf8(kTitulosMemo[k]), pront);
            auto* m = new QPlainTextEdit(pront);
            m->setObjectName(QStringLiteral("dbmMemo%1").arg(k + 1, 2, 10, QLatin1Char('0')));
            m->setFixedHeight(m->fontMetrics().lineSpacing() * 3 + 12);
            m->setTabChangesFocus(true);
            rot->setBuddy(m);
            dbmMemo[k] = m;
            corpo->addWidget(rot);
            corpo->addWidget(m);
        }
        corpo->addStretch();
    }
    // Finalização.
    {
        auto* pag = new QWidget;
        pag->setObjectName(QStringLiteral("tsFinalizacao"));
        auto* l = new QVBoxLayout(pag);
        l->setContentsMargins(0, 0, 0, 0);
        pcConclusaoDetalhe = new QTabWidget(pag);
        pcConclusaoDetalhe->setObjectName(QStringLiteral("pcConclusaoDetalhe"));
        l->addWidget(pcConclusaoDetalhe);
        pcPrincipal->addTab(pag, QStringLiteral("Finalização"));

        // Conclusão.
        QWidget* conc = zk::grid::FormBuilder::scrollPage(
            pcConclusaoDetalhe, QStringLiteral("Conclusão"), QStringLiteral("tsConclusao"));
        auto* lc = new QVBoxLayout(conc);
        rgApto = new QGroupBox(QStringLiteral("Situação"), conc);
        rgApto->setObjectName(QStringLiteral("rgApto"));
        auto* la = new QHBoxLayout(rgApto);
        rbApto = new QRadioButton(QStringLiteral("Apto"), rgApto);
        rbApto->setObjectName(QStringLiteral("rbApto"));
        rbInapto = new QRadioButton(QStringLiteral("Inapto"), rgApto);
        rbInapto->setObjectName(QStringLiteral("rbInapto"));
        rbAguardando = new QRadioButton(QStringLiteral("Aguardando Resultado"), rgApto);
        rbAguardando->setObjectName(QStringLiteral("rbAguardando"));
        for (QRadioButton* rb : { rbApto, rbInapto, rbAguardando }) {
            la->addWidget(rb);
            connect(rb, &QRadioButton::toggled, this, [this](bool on) {
                if (on && !m_carregando)
                    escolhaAptoMudou();
            });
        }
        la->addStretch();
        lc->addWidget(rgApto);
        auto* campos = new QWidget(conc);
        campos->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        lc->addWidget(campos);
        {
            zk::grid::FormBuilder fb(campos, 2, erro);
            dbeDataConclusao = fb.date({ .name = "dbeDataConclusao", .label = "Data da Conclusão" });
            cbMedicoAtual = fb.options({ .name = "cbMedicoAtual", .label = "Médico Examinador" }, {});
            cbMedicoAtual->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            cbMedicoAtual->setMinimumContentsLength(40);
        }
        dbeDataConclusao->installEventFilter(this);
        connect(dbeDataConclusao, &zk::grid::DateEdit::dateChanged, this, [this] {
            if (!m_carregando)
                dbeDataRetorno->setDate(QDate());
        });
        connect(dbeDataConclusao, &QLineEdit::editingFinished, this, [this] {
            if (!m_carregando)
                dataConclusaoSaiu();
        });
        cgAsoModeloCliente = new QCheckBox(QStringLiteral("Emitir ASO no modelo do cliente"), conc);
        cgAsoModeloCliente->setObjectName(QStringLiteral("cgAsoModeloCliente"));
        cgAsoModeloCliente->hide();
        lc->addWidget(cgAsoModeloCliente);
        connect(cgAsoModeloCliente, &QCheckBox::toggled, this,
            [this](bool on) { pcConclusaoDetalhe->setTabVisible(1, on); });
        auto* lr = new QHBoxLayout;
        lTituloRiscos = new QLabel(QStringLiteral("Riscos: "), conc);
        lTituloRiscos->setObjectName(QStringLiteral("lTituloRiscos"));
        lRiscos = valor(conc, "lRiscos");
        lRiscos->setWordWrap(true);
        lRiscos->setAutoFillBackground(true);
        lRiscos->setMargin(3);
        lr->addWidget(lTituloRiscos);
        lr->addWidget(lRiscos, 1);
        lc->addLayout(lr);
        auto* lx = new QHBoxLayout;
        auto* tituloExames = new QLabel(QStringLiteral("Exames: "), conc);
        lExames = valor(conc, "lExames");
        lExames->setWordWrap(true);
        lExames->setAutoFillBackground(true);
        lExames->setMargin(3);
        tituloExames->setBuddy(lExames);
        lx->addWidget(tituloExames);
        lx->addWidget(lExames, 1);
        lc->addLayout(lx);
        lc->addStretch();

        // Riscos: the catalogue by letter and the record's agents.
        {
            auto* pr = new QWidget;
            pr->setObjectName(QStringLiteral("tsRiscos"));
            auto* lr2 = new QVBoxLayout(pr);
            pcRiscos = new QTabBar(pr);
            pcRiscos->setObjectName(QStringLiteral("pcRiscos"));
            for (const char* t : { "Físico", "Químico", "Biológico", "Ergonômico", "Mecânico/Acidentes", "Periculosos",
                     "Penosos", "Assoc.Fat.Risco", "Outros Fatores de Risco", "Ausência Fat.Risco" })
                pcRiscos->addTab(QString::fromUtf8(t));
            pcRiscos->setExpanding(false);
            lr2->addWidget(pcRiscos);
            auto* busca = new QHBoxLayout;
            auto* rotulo = new QLabel(QStringLiteral("Procura"), pr);
            edtAgente = new QLineEdit(pr);
            edtAgente->setObjectName(QStringLiteral("edtAgente"));
            edtAgente->setMaxLength(100);
            rotulo->setBuddy(edtAgente);
            cgAgentesSocial = new QCheckBox(QStringLiteral("Mostrar somente agentes do eSocial"), pr);
            cgAgentesSocial->setObjectName(QStringLiteral("cgAgentesSocial"));
            bIncluiAgente = new QPushButton(QStringLiteral("&Inclui"), pr);
            bIncluiAgente->setObjectName(QStringLiteral("bIncluiAgente"));
            bCadastroAgentes = new QPushButton(QStringLiteral("Cadastro"), pr);
            bCadastroAgentes->setObjectName(QStringLiteral("bCadastroAgentes"));
            bEliminaAgente = new QPushButton(QStringLiteral("Elimina"), pr);
            bEliminaAgente->setObjectName(QStringLiteral("bEliminaAgente"));
            busca->addWidget(rotulo);
            busca->addWidget(edtAgente, 1);
            busca->addWidget(cgAgentesSocial);
            busca->addWidget(bIncluiAgente);
            busca->addWidget(bCadastroAgentes);
            busca->addWidget(bEliminaAgente);
            lr2->addLayout(busca);
            auto* listas = new QHBoxLayout;
            const QStringList cols = { QStringLiteral("Código"), QStringLiteral("Cód.eSocial"),
                QStringLiteral("Agente (Fator de Risco)") };
            auto* cad = new QGroupBox(QStringLiteral("CADASTRADOS"), pr);
            auto* lc1 = new QVBoxLayout(cad);
            dbgRiscosCadastrados = grade(cad, "dbgRiscosCadastrados", cols);
            lc1->addWidget(dbgRiscosCadastrados);
            auto* lan = new QGroupBox(QStringLiteral("LANÇADOS"), pr);
            gbLancados = lan;
            auto* lc2 = new QVBoxLayout(lan);
            grdRiscos = grade(lan, "dbgLancados", QStringList { QStringLiteral("Grupo") } + cols);
            lc2->addWidget(grdRiscos);
            listas->addWidget(cad, 1);
            listas->addWidget(lan, 1);
            lr2->addLayout(listas, 1);
            pcConclusaoDetalhe->addTab(pr, QStringLiteral("Riscos"));
            dbgRiscosCadastrados->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(dbgRiscosCadastrados, &QWidget::customContextMenuRequested, this,
                [this] { MostraeSocial(!gbLancados->isHidden()); });
            connect(pcRiscos, &QTabBar::currentChanged, this, [this] { atualizaCatalogo(); });
            connect(edtAgente, &QLineEdit::textChanged, this, [this] { atualizaCatalogo(); });
            connect(cgAgentesSocial, &QCheckBox::toggled, this, [this] { atualizaCatalogo(); });
            connect(bIncluiAgente, &QPushButton::clicked, this, &TfrmFichaMedicaCad::incluiAgente);
            connect(dbgRiscosCadastrados, &QTableWidget::cellDoubleClicked, this, &TfrmFichaMedicaCad::incluiAgente);
            connect(bEliminaAgente, &QPushButton::clicked, this, &TfrmFichaMedicaCad::eliminaAgente);
            connect(grdRiscos, &QTableWidget::cellDoubleClicked, this, &TfrmFichaMedicaCad::eliminaAgente);
            connect(bCadastroAgentes, &QPushButton::clicked, this, [this] {
                if (!m_dm.Direitos.VerifAgentes) {
                    Dialogos::erro(QStringLiteral("Você não tem autorização para este módulo"));
                    return;
                }
                Telas::abre(QStringLiteral("TfrmAgentesCad"), this);
                atualizaCatalogo();
            });
        }
        // Exames: the grid with prices, the totals and the import.
        {
            auto* pe = new QWidget;
            pe->setObjectName(QStringLiteral("tsExames"));
            auto* le = new QVBoxLayout(pe);
            grdExames = grade(pe, "grdExames",
                { QStringLiteral("Sel"), QStringLiteral("Código"), QStringLiteral("Cód. eSocial"),
                    QStringLiteral("Descrição"), QStringLiteral("Resultado"), QStringLiteral("Result.Externo"),
                    QStringLiteral("Valor (R$)"), QStringLiteral("Dados Encontrados"), QStringLiteral("PCMSO"),
                    QStringLiteral("Dt.Solicitação"), QStringLiteral("Dt.Resultado"), QStringLiteral("Convênio") });
            le->addWidget(grdExames, 1);
            lEmDia = new QLabel(QStringLiteral("UM OU MAIS EXAMES DO PCMSO NÃO FORAM INCLUSOS POR ESTAREM EM DIA, OU "
                                               "SEJA, DENTRO DA PERIODICIDADE\nDEFINIDA NO PCMSO. OBS.: FORAM "
                                               "CONSIDERADOS TAMBÉM OS EXAMES PENDENTES."),
                pe);
            lEmDia->setObjectName(QStringLiteral("lEmDia"));
            lEmDia->hide();
            le->addWidget(lEmDia);
            pnlTotais = new QWidget(pe);
            pnlTotais->setObjectName(QStringLiteral("pnlTotais"));
            auto* tot = new QHBoxLayout(pnlTotais);
            tot->setContentsMargins(0, 0, 0, 0);
            bImportaPCMSO = new QPushButton(QStringLiteral("Importar do PCMSO"), pnlTotais);
            bImportaPCMSO->setObjectName(QStringLiteral("bImportaPCMSO"));
            connect(bImportaPCMSO, &QPushButton::clicked, this, &TfrmFichaMedicaCad::importaDoPCMSO);
            tot->addWidget(bImportaPCMSO);
            auto* bbSolicitacao = new QPushButton(QStringLiteral("&Solicitação"), pnlTotais);
            bbSolicitacao->setObjectName(QStringLiteral("bbSolicitacao"));
            connect(bbSolicitacao, &QPushButton::clicked, this, [this] {
                if (!m_ficha || !guardaExamesRetidos())
                    return;
                TfrmSolicitacaoExames tela(m_dm, m_ficha->idFicha(), this);
                tela.exec();
                Dialogos::protege([this] { ResultadoExames::atualizaExames(m_dm.dbTolvane(), *m_ficha); });
                preencheGrades();
            });
            tot->addWidget(bbSolicitacao);
            auto* bbResultado = new QPushButton(QStringLiteral("&Resultado"), pnlTotais);
            bbResultado->setObjectName(QStringLiteral("bbResultado"));
            connect(bbResultado, &QPushButton::clicked, this, [this] {
                if (!m_ficha || !guardaExamesRetidos())
                    return;
                TfrmResultadoExames tela(m_dm, m_ficha->idFicha(), this);
                tela.exec();
                Dialogos::protege([this] { ResultadoExames::atualizaExames(m_dm.dbTolvane(), *m_ficha); });
                preencheGrades();
            });
            tot->addWidget(bbResultado);
            bbAlterarValores = new QPushButton(QStringLiteral("Alterar Valores"), pnlTotais);
            bbAlterarValores->setObjectName(QStringLiteral("bbAlterarValores"));
            connect(bbAlterarValores, &QPushButton::clicked, this, &TfrmFichaMedicaCad::alteraValores);
            tot->addWidget(bbAlterarValores);
            // The bulk actions: each one transaction, the grid read again after it.
            const auto lote = [this](const std::function<void()>& f) {
                try {
                    f();
                } catch (const zk::Error&) {
                    Dialogos::erro(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
                }
                Dialogos::protege([this] { ResultadoExames::atualizaExames(m_dm.dbTolvane(), *m_ficha); });
                preencheGrades();
            };
            auto* pnlAcoes = new QWidget(pe);
            pnlAcoes->setObjectName(QStringLiteral("pnlAcoesExames"));
            auto* la = new QGridLayout(pnlAcoes);
            la->setContentsMargins(0, 0, 0, 0);
            int nAcoes = 0;
            const auto poe = [la, &nAcoes](QWidget* w) {
                la->addWidget(w, nAcoes / 3, nAcoes % 3);
                ++nAcoes;
            };
            le->addWidget(pnlAcoes);
            const struct {
                const char* rotulo;
                const char* nome;
                ExamesLote::Acao acao;
            } acoes[] = {
                { "Marcar PENDENTES como NÃO REALIZADOS", "bbPendentesNaoRealizados",
                    ExamesLote::Acao::PendentesNaoRealizados },
                { "Marcar NÃO REALIZADOS como PENDENTES", "bbNaoRealizadosPendentes",
                    ExamesLote::Acao::NaoRealizadosPendentes },
                { "Marcar EXTERNOS como PENDENTES", "bbExternosPendentes", ExamesLote::Acao::ExternosPendentes },
                { "Marcar PENDENTES como NORMAIS", "bbPendentesNormais", ExamesLote::Acao::PendentesNormais },
            };
            for (const auto& a : acoes) {
                auto* b = new QPushButton(QString::fromUtf8(a.rotulo), pnlAcoes);
                b->setObjectName(QString::fromLatin1(a.nome));
                connect(b, &QPushButton::clicked, this, [this, lote, acao = a.acao] {
                    if (!m_ficha
                        || Dialogos::pergunta(QStringLiteral("Cuidado"), ExamesLote::pergunta(acao),
                               Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao },
                               Dialogos::Botao::Nao)
                            != Dialogos::Botao::Sim)
                        return;
                    lote([this, acao] {
                        ExamesLote::aplica(
                            m_dm.dbTolvane(), m_ficha->idFicha(), m_ficha->dataExame(), acao, m_ficha->examesNovos);
                    });
                });
                poe(b);
            }
            auto* bbPendentesExternos = new QPushButton(QStringLiteral("Marcar PENDENTES como EXTERNOS"), pnlAcoes);
            bbPendentesExternos->setObjectName(QStringLiteral("bbPendentesExternos"));
            connect(bbPendentesExternos, &QPushButton::clicked, this, [this, lote] {
                if (!m_ficha)
                    return;
                QDialog dlg(this);
                dlg.setObjectName(QStringLiteral("frmMensagemExamesExternos"));
                dlg.setWindowTitle(QStringLiteral("Marcar pendentes como externos"));
                auto* fl = new QFormLayout(&dlg);
                auto* edSol = new zk::grid::DateEdit(&dlg);
                edSol->setObjectName(QStringLiteral("edSolicitacao"));
                auto* edApr = new zk::grid::DateEdit(&dlg);
                edApr->setObjectName(QStringLiteral("edApresentacao"));
                edSol->setDate(m_ficha->dataExame());
                edApr->setDate(m_ficha->dataExame());
                fl->addRow(QStringLiteral("Data da Solicitação:"), edSol);
                fl->addRow(QStringLiteral("Data da Apresentação:"), edApr);
                auto* ok = new QPushButton(QStringLiteral("&Ok"), &dlg);
                ok->setObjectName(QStringLiteral("bbOk"));
                fl->addRow(ok);
                connect(ok, &QPushButton::clicked, &dlg, [&] {
                    if (const auto r = ExamesLote::validaExternos(edSol->date(), edApr->date(), m_ficha->dataExame())) {
                        Dialogos::erro(r->texto);
                        (r->campo == QLatin1String("apresentacao") ? edApr : edSol)->setFocus();
                        return;
                    }
                    try {
                        ExamesLote::marcaPendentesExternos(m_dm.dbTolvane(), m_ficha->idFicha(), m_ficha->dataExame(),
                            edSol->date(), edApr->date(), m_ficha->examesNovos);
                        dlg.accept();
                    } catch (const zk::Error&) {
                        Dialogos::erro(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
                    }
                });
                dlg.exec();
                lote([] {});
            });
            poe(bbPendentesExternos);
            auto* bbSelecionadosExternos
                = new QPushButton(QStringLiteral("Marcar exames\nSELECIONADOS\ncomo EXTERNOS"), pnlAcoes);
            bbSelecionadosExternos->setObjectName(QStringLiteral("bbSelecionadosExternos"));
            connect(bbSelecionadosExternos, &QPushButton::clicked, this, [this, lote] {
                if (!m_ficha)
                    return;
                QStringList codigos;
                for (int i = 0; i < grdExames->rowCount(); ++i)
                    if (grdExames->item(i, 0) && grdExames->item(i, 0)->checkState() == Qt::Checked)
                        codigos << grdExames->item(i, 1)->text();
                if (codigos.isEmpty()) {
                    Dialogos::erro(QStringLiteral("Favor selecionar pelo menos um exame para a operação."));
                    return;
                }
                if (Dialogos::pergunta(QStringLiteral("Atenção"),
                        QStringLiteral("Confirma colocar os SELECIONADOS como EXTERNO ?"), Dialogos::Icone::Pergunta,
                        { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
                    != Dialogos::Botao::Sim)
                    return;
                lote([this, codigos] {
                    ExamesLote::marcaSelecionadosExternos(
                        m_dm.dbTolvane(), m_ficha->idFicha(), m_ficha->dataExame(), codigos, m_ficha->examesNovos);
                });
            });
            poe(bbSelecionadosExternos);
            tot->addStretch();
            lTotalTitulo = valor(pnlTotais, "lTotalTitulo");
            tot->addWidget(lTotalTitulo);
            const struct {
                const char* rotulo;
                QLabel** campo;
                const char* nome;
            } vals[] = { { "Clínico:", &lValorClinico, "lValorClinico" },
                { "Complementares:", &lValorComplementar, "lValorComplementar" },
                { "Total:", &lValorTotal, "lValorTotal" } };
            auto* valores = new QWidget(pnlTotais);
            valores->setObjectName(QStringLiteral("pnlValores"));
            auto* lv = new QHBoxLayout(valores);
            lv->setContentsMargins(0, 0, 0, 0);
            for (const auto& v2 : vals) {
                *v2.campo = valor(valores, v2.nome);
                auto* r2 = new QLabel(QString::fromUtf8(v2.rotulo), valores);
                r2->setBuddy(*v2.campo);
                lv->addWidget(r2);
                lv->addWidget(*v2.campo);
            }
            tot->addWidget(valores);
            le->addWidget(pnlTotais);
            pcConclusaoDetalhe->addTab(pe, QStringLiteral("Exames"));
        }

        // Observações.
        QWidget* obs = zk::grid::FormBuilder::scrollPage(
            pcConclusaoDetalhe, QStringLiteral("Observações"), QStringLiteral("tsObservacoes"));
        auto* lo = new QGridLayout(obs);
        lObservacaoAso = new QLabel(QStringLiteral("Observação ASO:"), obs);
        lObservacaoAso->setObjectName(QStringLiteral("lObservacaoAso"));
        dbmObservacaoAso = new QPlainTextEdit(obs);
        dbmObservacaoAso->setObjectName(QStringLiteral("dbmObservacaoAso"));
        lObservacaoAso->setBuddy(dbmObservacaoAso);
        lObservacoes = new QLabel(QStringLiteral("Observações Finais:"), obs);
        lObservacoes->setObjectName(QStringLiteral("lObservacoes"));
        dbmObservacoes = new QPlainTextEdit(obs);
        dbmObservacoes->setObjectName(QStringLiteral("dbmObservacoes"));
        lObservacoes->setBuddy(dbmObservacoes);
        for (QPlainTextEdit* m : { dbmObservacaoAso, dbmObservacoes }) {
            m->setFixedHeight(m->fontMetrics().lineSpacing() * 4 + 12);
            m->setTabChangesFocus(true);
        }
        auto* ctrl1 = new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"), obs);
        ctrl1->setObjectName(QStringLiteral("lCtrlEnter1"));
        auto* ctrl2 = new QLabel(QStringLiteral("Ctrl+Enter (insere linha)"), obs);
        ctrl2->setObjectName(QStringLiteral("lCtrlEnter2"));
        lo->addWidget(lObservacaoAso, 0, 0);
        lo->addWidget(ctrl1, 0, 1, Qt::AlignRight);
        lo->addWidget(dbmObservacaoAso, 1, 0, 1, 2);
        lo->addWidget(lObservacoes, 2, 0);
        lo->addWidget(ctrl2, 2, 1, Qt::AlignRight);
        lo->addWidget(dbmObservacoes, 3, 0, 1, 2);
        lParecer = new QLabel(QStringLiteral("Parecer Clínico:"), obs);
        lParecer->setObjectName(QStringLiteral("lParecer"));
        grdCid = grade(obs, "grdCid", { QStringLiteral("CID"), QStringLiteral("Descrição") });
        grdCid->setMinimumHeight(90);
        bbIncluiCid = new QPushButton(QStringLiteral("Inclui &CID"), obs);
        bbIncluiCid->setObjectName(QStringLiteral("bbIncluiCid"));
        bbLimpar = new QPushButton(QStringLiteral("&Elimina"), obs);
        bbLimpar->setObjectName(QStringLiteral("bbLimpar"));
        connect(bbLimpar, &QPushButton::clicked, this, &TfrmFichaMedicaCad::eliminaCid);
        connect(bbIncluiCid, &QPushButton::clicked, this, &TfrmFichaMedicaCad::buscaCid);
        lo->addWidget(lParecer, 4, 0);
        lo->addWidget(grdCid, 5, 0, 2, 1);
        lo->addWidget(bbIncluiCid, 5, 1, Qt::AlignTop);
        lo->addWidget(bbLimpar, 6, 1, Qt::AlignTop);
        rgMensagem = new QGroupBox(QStringLiteral("Mensagem de trabalho em altura e espaço confinado"), obs);
        rgMensagem->setObjectName(QStringLiteral("rgMensagem"));
        auto* lm = new QVBoxLayout(rgMensagem);
        for (int k = 0; k < 5; ++k) {
            rbMensagem[k] = new QRadioButton(TiposFicha::rotulosAptidoes()[k], rgMensagem);
            rbMensagem[k]->setObjectName(QStringLiteral("rbMensagem%1").arg(k));
            lm->addWidget(rbMensagem[k]);
        }
        rbMensagem[0]->setChecked(true);
        for (int k = 1; k <= 3; ++k)
            connect(rbMensagem[k], &QRadioButton::toggled, this, [this, k](bool on) {
                if (on && !m_carregando)
                    mensagemAlturaMudou(k);
            });
        gbAptidoes = new QGroupBox(QStringLiteral("Aptidões do ASO"), obs);
        gbAptidoes->setObjectName(QStringLiteral("gbAptidoes"));
        auto* lap = new QGridLayout(gbAptidoes);
        for (int k = 0; k < 12; ++k) {
            cgAptidao[k] = new QCheckBox(TiposFicha::rotulosAptidoes()[5 + k], gbAptidoes);
            cgAptidao[k]->setObjectName(QString::fromLatin1(kNomesAptidao[k]));
            lap->addWidget(cgAptidao[k], k / 2, k % 2);
        }
        cgAptoTrabalhoAlturaFIXO = new QCheckBox(QStringLiteral("Apto p/ trab. em altura"), gbAptidoes);
        cgAptoTrabalhoAlturaFIXO->setObjectName(QStringLiteral("cgAptoTrabalhoAlturaFIXO"));
        lap->addWidget(cgAptoTrabalhoAlturaFIXO, 6, 0);
        cgEquilibrio = cgAptidao[0];
        cgPNE = cgAptidao[3];
        connect(cgPNE, &QCheckBox::toggled, this, [this](bool on) {
            if (on && !m_carregando)
                pnePedido();
        });
        for (QCheckBox* c : { cgEquilibrio, cgAptoTrabalhoAlturaFIXO })
            connect(c, &QCheckBox::toggled, this, [this] {
                if (!m_carregando)
                    equilibrioMudou();
            });
        lo->addWidget(rgMensagem, 7, 0, 1, 2);
        lo->addWidget(gbAptidoes, 8, 0, 1, 2);
        lo->setColumnStretch(0, 1);
        lo->setRowStretch(9, 1);

        // Parceira.
        QWidget* parc = zk::grid::FormBuilder::scrollPage(
            pcConclusaoDetalhe, QStringLiteral("Parceira"), QStringLiteral("tsParceira"));
        zk::grid::FormBuilder fb(parc, 1, erro);
        fb.beginCell(QStringLiteral("Cliente parceira"));
        dbeParceira = new QLineEdit(parc);
        dbeParceira->setObjectName(QStringLiteral("dbeParceira"));
        dbeParceira->setMaxLength(9);
        dbeParceira->setValidator(new QIntValidator(0, 999999999, dbeParceira));
        dbeParceira->setFixedWidth(zk::grid::FormBuilder::widthFor(dbeParceira, 9, true));
        bCliente = new QPushButton(QStringLiteral("..."), parc);
        bCliente->setObjectName(QStringLiteral("bCliente"));
        lDescParceira = valor(parc, "lDescParceira");
        fb.add(dbeParceira, QString());
        fb.add(bCliente, QString());
        fb.add(lDescParceira, QString());
        fb.endCell();
        connect(bCliente, &QPushButton::clicked, this, &TfrmFichaMedicaCad::buscaParceira);
        connect(dbeParceira, &QLineEdit::editingFinished, this, [this] {
            if (!dbeParceira->text().trimmed().isEmpty())
                MostraParceira();
        });
        dbeParceira->installEventFilter(this);
    }
    // Homologação.
    {
        QWidget* hom = zk::grid::FormBuilder::scrollPage(
            pcPrincipal, QStringLiteral("Homologação"), QStringLiteral("tsHomologacao"));
        auto* lh = new QVBoxLayout(hom);
        cgHomologacaoParceria = new QCheckBox(QStringLiteral("Homologação feita por uma parceria."), hom);
        cgHomologacaoParceria->setObjectName(QStringLiteral("cgHomologacaoParceria"));
        lh->addWidget(cgHomologacaoParceria);
        gbParceiraHomologacao = new QGroupBox(QStringLiteral("Empresa parceira"), hom);
        gbParceiraHomologacao->setObjectName(QStringLiteral("gbParceiraHomologacao"));
        auto* lg = new QHBoxLayout(gbParceiraHomologacao);
        edtParceiraHomologacao = new QLineEdit(QStringLiteral("0"), gbParceiraHomologacao);
        edtParceiraHomologacao->setObjectName(QStringLiteral("edtParceiraHomologacao"));
        edtParceiraHomologacao->setValidator(new QIntValidator(0, 999999999, edtParceiraHomologacao));
        edtParceiraHomologacao->setFixedWidth(zk::grid::FormBuilder::widthFor(edtParceiraHomologacao, 9, true));
        bParceiraHomologacao = new QPushButton(QStringLiteral("..."), gbParceiraHomologacao);
        bParceiraHomologacao->setObjectName(QStringLiteral("bParceiraHomologacao"));
        lDescClienteHomologacao = valor(gbParceiraHomologacao, "lDescClienteHomologacao");
        lg->addWidget(edtParceiraHomologacao);
        lg->addWidget(bParceiraHomologacao);
        lg->addWidget(lDescClienteHomologacao, 1);
        lh->addWidget(gbParceiraHomologacao);
        lh->addStretch();
        gbParceiraHomologacao->hide();
        connect(cgHomologacaoParceria, &QCheckBox::toggled, gbParceiraHomologacao, &QWidget::setVisible);
        connect(bParceiraHomologacao, &QPushButton::clicked, this, &TfrmFichaMedicaCad::buscaParceiraHomologacao);
        connect(edtParceiraHomologacao, &QLineEdit::editingFinished, this, [this] {
            if (!edtParceiraHomologacao->text().trimmed().isEmpty())
                MostraParceiraHomologacao();
        });
        edtParceiraHomologacao->installEventFilter(this);
    }
    connect(pcPrincipal, &QTabWidget::currentChanged, this, [this](int i) {
        if (pcPrincipal->tabText(i) != QLatin1String("Anamnese"))
            return;
        pcAnamnese->setCurrentIndex(0);
        if (sbAnamnese)
            sbAnamnese->verticalScrollBar()->setValue(0);
        if (dbmMemo[0]->isEnabled())
            dbmMemo[0]->setFocus();
    });

    // Button bar: "Cadastro de Exames", "&Profissionais", "PCMSO" in the
    // middle, "Baixa automática", "&Grava / Imprime", and "Fecha" at the right.
    auto* barra = new QHBoxLayout;
    barra->setSpacing(8);
    const struct {
        QPushButton** b;
        const char* nome;
        const char* texto;
    } botoes[] = { { &bbCadastroExames, "bbCadastroExames", "Cadastro de Exames" },
        { &bbProfissionais, "bbProfissionais", "&Profissionais" }, { &bPCMSO, "bPCMSO", "PCMSO" },
        { &bbBaixaAutomatica, "bbBaixaAutomatica", "Baixa automática" }, { &bbGrava, "bbGrava", "&Grava / Imprime" },
        { &bbFecha, "bbFecha", "Fecha" } };
    barra->addStretch();
    for (const auto& b : botoes) {
        *b.b = new QPushButton(QString::fromUtf8(b.texto), this);
        (*b.b)->setObjectName(QString::fromLatin1(b.nome));
        (*b.b)->setAutoDefault(false);
        if (b.b == &bbFecha)
            barra->addSpacing(20);
        barra->addWidget(*b.b);
    }
    v->addLayout(barra);
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::close);
    connect(bbGrava, &QPushButton::clicked, this, &TfrmFichaMedicaCad::gravaEImprime);
    connect(bbBaixaAutomatica, &QPushButton::clicked, this, &TfrmFichaMedicaCad::baixaAutomatica);
    connect(bbProfissionais, &QPushButton::clicked, this, [this] {
        if (m_dm.IdEmpresaSel == 0)
            m_dm.IdEmpresaSel = 1;
        Telas::abre(QStringLiteral("TfrmMedicosCad"), this);
        if (m_ficha) {
            colhe();
            m_ficha->examinadores = medicosExaminadores(m_dm.dbTolvane());
        }
        AlimentaComboBoxMedico();
    });
    connect(
        bbCadastroExames, &QPushButton::clicked, this, [this] { Telas::abre(QStringLiteral("TfrmCadExames"), this); });
    connect(bPCMSO, &QPushButton::clicked, this, [this] {
        if (!m_ficha)
            return;
        Telas::abre(Chaves::FormatacaoInformacao,
            Chaves::InformacaoPCMSO { m_ficha->empregado.codigo, m_ficha->empregado.setor, m_ficha->empregado.funcao,
                Geral2::UltimoAnoBase_PCMSO(m_dm.dbTolvane(), m_ficha->empregado.idCliente).anoBase },
            this);
    });

    // The whole main window: the screen the editor opens on.
    QScreen* tela = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (tela)
        setGeometry(tela->availableGeometry());
}

void TfrmFichaMedicaCad::gravaEImprime()
{
    if (!grava())
        return;
    // The print run of the saved record; a cancelled selection keeps the
    // record open, read again as it now stands.
    if (const auto imprime
        = Servicos::servico<ServicosImpressaoFicha::ImprimeForms>(ServicosImpressaoFicha::kImprimeForms)) {
        const int id = m_ficha->idFicha();
        if (!imprime(this, id, valoresImpressao())) {
            abreExistente(id);
            return;
        }
    }
    m_fechando = true;
    accept();
}

void TfrmFichaMedicaCad::baixaAutomatica()
{
    if (!m_ficha)
        return;
    colhe();
    OpenRecord& f = *m_ficha;
    if (BaixaEditor::jaBaixada(f.valor(QStringLiteral("SITUACAO")).toString())
        && Dialogos::pergunta(QStringLiteral("Atenção"),
               QStringLiteral("Esta Ficha já está baixada. Deseja ajustar \nas Datas da Baixa dos Exames "
                              "Complementares e \ntambém a Data da Conclusão?"),
               Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
            != Dialogos::Botao::Sim)
        return;
    const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    const int idFicha = f.idFicha();
    TfrmFichaMedicaDataBaixaExCompl dlg(
        BaixaEditor::datasIniciais(f.valor(QStringLiteral("DATA_CONCLUSAO")).toDate(), hoje), f.dataExame(),
        [this, idFicha](const QDate& conclusao) {
            return BaixaEditor::temResultadoAposConclusao(m_dm.dbTolvane(), idFicha, conclusao);
        },
        this);
    bool gravar = false;
    if (dlg.exec() == QDialog::Accepted) {
        const bool pendencia = dlg.pendencia();
        Geral::Aguarde(pendencia ? QStringLiteral("Efetuando pendência automática...")
                                 : QStringLiteral("Efetuando baixa automática..."));
        try {
            if (pendencia)
                BaixaEditor::pendencia(m_dm.dbTolvane(), f, Geral::progressoDaEspera());
            else
                BaixaEditor::baixa(m_dm.dbTolvane(), f, dlg.datas(), Geral::progressoDaEspera());
            Geral::Aguarde(QString());
            // The controls show what was stored, without the choice's own reactions.
            m_carregando = true;
            defineSituacao(f.valor(QStringLiteral("SITUACAO")).toString().trimmed());
            dbeDataConclusao->setDate(f.valor(QStringLiteral("DATA_CONCLUSAO")).toDate());
            dbeDataRetorno->setDate(f.valor(QStringLiteral("DATA_RETORNO")).toDate());
            m_carregando = false;
            Dialogos::mensagem(QStringLiteral("Atenção"),
                pendencia ? QStringLiteral("Pendência automática efetuada com sucesso.")
                          : QStringLiteral("Baixa automática efetuada com sucesso."),
                Dialogos::Icone::Informacao);
            gravar = true;
        } catch (const zk::ConflictError& e) {
            Geral::Aguarde(QString());
            Dialogos::erro(e.message());
        } catch (const zk::Error&) {
            Geral::Aguarde(QString());
            Dialogos::erro(QStringLiteral("Ocorreram erros na gravação do lançamento"));
        }
    }
    // Whatever the dialog ended in: the exam grid as stored, and the
    // employee's readmission marks.
    Geral::Aguarde(QStringLiteral("Selecionando Exames..."));
    Dialogos::protege([this, &f] {
        ResultadoExames::atualizaExames(m_dm.dbTolvane(), f);
        FichasEmpregado::AjustaReadmitidos(m_dm.dbTolvane(), f.empregado.idCliente, f.empregado.codigo);
    });
    preencheGrades();
    Geral::Aguarde(QString());
    if (gravar)
        gravaEImprime();
}

bool TfrmFichaMedicaCad::guardaExamesRetidos()
{
    try {
        m_ficha->guardaExamesRetidos(m_dm.dbTolvane());
        return true;
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
        return false;
    }
}

void TfrmFichaMedicaCad::alteraValores()
{
    if (!m_ficha || !guardaExamesRetidos())
        return;
    OpenRecord& f = *m_ficha;
    Telas::Abertura a;
    a.prepara = [&f](QWidget* w) {
        QMetaObject::invokeMethod(w, "defineFicha", Q_ARG(int, f.empregado.idCliente), Q_ARG(int, f.empregado.codigo),
            Q_ARG(int, f.idFicha()));
    };
    a.lido = [&f](QWidget* w) {
        // The price screen stored the clinical value itself: it is the
        // record's value as loaded from now on, so the record's save does not
        // take the editor's own write for another desk's change.
        const QVariant v = w->property("valorExameClinico");
        if (v.isValid()) {
            f.define(QStringLiteral("VALOR_EXAME_CLINICO"), v.toDouble());
            f.confirmaColunas({ QStringLiteral("VALOR_EXAME_CLINICO") });
        }
    };
    Telas::abre(QStringLiteral("TfrmExamesAlteraValor"), this, a);
    Dialogos::protege([this, &f] { ResultadoExames::atualizaExames(m_dm.dbTolvane(), f); });
    preencheGrades();
}

void TfrmFichaMedicaCad::faturamentoMudou()
{
    if (!m_ficha || m_carregando || cbFaturar->currentIndex() < 0)
        return;
    OpenRecord& f = *m_ficha;
    // Only the client billed by the exams performed turns the choice into exam results.
    if (!Variantes::instalacao().ativa(V::D) || f.empregado.idCliente != InstalacaoFicha::ClienteVarianteFaturamento())
        return;
    Geral::Aguarde(QStringLiteral("Processando..."));
    try {
        ExamesLote::aplicaFaturamento(
            m_dm.dbTolvane(), f.idFicha(), f.dataExame(), cbFaturar->currentIndex() == 0, f.examesNovos);
        Geral::AguardeProgresso(100);
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        Dialogos::erro(QStringLiteral("Ocorreram erros. Consulte o administrador do sistema"));
    }
    Geral::Aguarde(QString());
    Dialogos::protege([this, &f] { ResultadoExames::atualizaExames(m_dm.dbTolvane(), f); });
    preencheGrades();
}

// Openers ----------------------------------------------------------------------

void TfrmFichaMedicaCad::abreNova(
    const NovaFicha::Contexto& ctx, const NovaFicha::Pedido& pedido, const OpenRecord::Ganchos& ganchos)
{
    Geral::Aguarde(QStringLiteral("Incluindo/alterando Ficha Médica..."));
    try {
        m_ficha = std::make_unique<OpenRecord>(OpenRecord::cria(m_dm, ctx, pedido, ganchos));
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    m_dm.IdFichaMedica = m_ficha->idFicha();
    mostraFicha();
    Geral::Aguarde(QString());
}

void TfrmFichaMedicaCad::abreExistente(int idFicha, std::optional<PedidoCabecalho> cabecalho)
{
    Geral::Aguarde(QStringLiteral("Incluindo/alterando Ficha Médica..."));
    try {
        m_ficha = std::make_unique<OpenRecord>(OpenRecord::abre(m_dm, idFicha, std::move(cabecalho)));
    } catch (...) {
        Geral::Aguarde(QString());
        throw;
    }
    mostraFicha();
    Geral::Aguarde(QString());
}

void TfrmFichaMedicaCad::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_ficha || m_dm.IdFichaMedica <= 0)
        return;
    // Opened by the record list or the call list on the record they name.
    const bool ok = Dialogos::protege([this] { abreExistente(m_dm.IdFichaMedica); });
    if (!ok) {
        m_fechando = true;
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

// The record into the controls ---------------------------------------------------

void TfrmFichaMedicaCad::mostraFicha()
{
    OpenRecord& f = *m_ficha;
    m_carregando = true;
    Geral::Aguarde(QStringLiteral("Processando Ficha Médica..."));
    const QDate exame = f.cabecalho ? f.cabecalho->dataExame : f.dataExame();
    pnlTipoExame->setText(f.nomeExame);
    pnlDataExame->setText(QStringLiteral("Data Exame: ") + dataTexto(f.dataExame()));
    // Identification.
    if (f.clienteSemContrato)
        lCliente->setText(m_dm.Cliente_Avulso_Particular + QStringLiteral(": ") + f.empregado.nomeCliente);
    else
        lCliente->setText(
            m_dm.cliente().razaoSocial().trimmed().isEmpty() ? f.razaoCliente : m_dm.cliente().razaoSocial());
    lFicha->setText(QString::number(f.idFicha()));
    lCodigoEspecial->setText(f.empregado.codigoEspecial);
    lEmpregado->setText(f.empregado.nome);
    lNascimento->setText(dataTexto(f.empregado.nascimento));
    // A CPF without 11 digits leaves the label empty.
    lCPF->setText(EditorFicha::textoCPF(f.empregado.cpf).value_or(QString()));
    if (!f.empregado.nit.isEmpty())
        lNIS->setText(f.empregado.nit);
    lDataExame->setText(dataTexto(exame));
    lSexo->setText(f.empregado.sexo == QLatin1String("M") ? QStringLiteral("Masculino") : QStringLiteral("Feminino"));
    lIdade->setText(EditorFicha::textoIdade(f.empregado.nascimento, exame));
    lFuncao->setText(f.nomeFuncao);
    lSetor->setText(f.nomeSetor);
    QString cliente = f.razaoCliente;
    if (f.clienteSemContrato) {
        const int avulso = f.valor(QStringLiteral("ID_CLIENTE_AVULSO")).toInt();
        cliente = avulso > 0 && f.gerais.AVULSO_CADASTRADO() > 0
            ? Geral::RetornaNomeClienteAvulso(m_dm.dbTolvane(), avulso)
            : f.empregado.nomeCliente;
    }
    pnlCliente->setText(QStringLiteral("Cliente: ") + cliente);

    // The record's columns.
    dbeLocal->setText(f.valor(QStringLiteral("LOCAL")).toString());
    dbeDataRetorno->setDate(f.valor(QStringLiteral("DATA_RETORNO")).toDate());
    dbePeso->setText(numero(f.valor(QStringLiteral("ANA_PESO")), 3));
    dbeAltura->setText(numero(f.valor(QStringLiteral("ANA_ALTURA")), 0));
    dbePressaoX->setText(f.valor(QStringLiteral("ANA_PRESSAO_X")).toString());
    dbePressaoY->setText(f.valor(QStringLiteral("ANA_PRESSAO_Y")).toString());
    dbeFrequencia->setText(f.valor(QStringLiteral("ANA_FREQUENCIA_CARDIACA")).toString());
    for (int k = 0; k < 14; ++k)
        dbmMemo[k]->setPlainText(
            f.valor(QStringLiteral("FICHA_MEMO%1").arg(k + 1, 2, 10, QLatin1Char('0'))).toString());
    dbmObservacaoAso->setPlainText(f.valor(QStringLiteral("OBSERVACAO_ASO")).toString());
    dbmObservacoes->setPlainText(f.valor(QStringLiteral("OBSERVACOES")).toString());
    defineSituacao(f.valor(QStringLiteral("SITUACAO")).toString().trimmed());
    dbeDataConclusao->setDate(f.valor(QStringLiteral("DATA_CONCLUSAO")).toDate());
    const int parceira = f.valor(QStringLiteral("ID_CLIENTE_PARCERIA")).toInt();
    dbeParceira->setText(parceira > 0 ? QString::number(parceira) : QString());
    lDescParceira->clear();
    if (parceira > 0)
        MostraParceira();

    // Agreement billing.
    const bool varianteD = Variantes::instalacao().ativa(V::D);
    gbConvenio->setVisible(f.gerais.FATURAMENTO_POR_CONVENIOS() > 0 || varianteD);
    if (!varianteD) {
        lConvenio->setText(Geral::RetornaRazaoConvenio(
            m_dm.dbTolvane(), m_dm.IdEmpresaSel, f.valor(QStringLiteral("ID_CONVENIO")).toInt())
                               .texto()
                               .trimmed());
        lQtdExamesGuia->setText(f.valor(QStringLiteral("QTD_EXAMES_GUIA")).toString());
        lNumeroGuia->setText(f.valor(QStringLiteral("NUMERO_GUIA")).toString());
    }
    for (QLabel* l : { lConvenio, lQtdExamesGuia, lNumeroGuia })
        zk::grid::FormBuilder::setFieldVisible(l, !varianteD);
    const bool faturaVariante = varianteD && f.empregado.idCliente == InstalacaoFicha::ClienteVarianteFaturamento();
    zk::grid::FormBuilder::setFieldVisible(cbFaturar, faturaVariante || f.gerais.FATURAMENTO_POR_CONVENIOS() != 0);
    // An undecided record of agreement billing shows no choice, so the save asks for one.
    const int faturar = f.valor(QStringLiteral("FATURAR")).toInt();
    const bool indeciso = !varianteD && f.gerais.FATURAMENTO_POR_CONVENIOS() > 0 && faturar != 1 && faturar != 2;
    cbFaturar->setCurrentIndex(faturar == 1 ? 0 : indeciso ? -1 : 1);
    // The prices: hidden by the parameter except for the walk-in client.
    const bool valores = f.clienteSemContrato || f.gerais.OCULTAR_BOTAO_VALORES_COMPL() < 1
        || f.gerais.LIBERAR_ALT_VLR_COMPL_CONTRATO() > 0;
    grdExames->setColumnHidden(6, !valores);
    bbAlterarValores->setVisible(f.clienteSemContrato || f.gerais.LIBERAR_ALT_VLR_COMPL_CONTRATO() > 0);
    pnlTotais->findChild<QWidget*>(QStringLiteral("pnlValores"))->setVisible(valores);
    AlimentaComboBoxMedico();
    const bool consultorio = f.gerais.MEDICO_CONSULTORIO_VELMORA() > 0;
    if (consultorio && f.INCLUSAO)
        cbMedicoAtual->setCurrentIndex(-1);
    // VARIANTE_X: the walk-in record carries the variant's ergonomic agent (held for the save).
    if (Variantes::instalacao().ativa(V::X) && f.clienteSemContrato) {
        const int agente = InstalacaoFicha::AgenteErgonomicoVarianteX();
        const bool tem = std::any_of(f.riscos.cbegin(), f.riscos.cend(),
            [agente](const OpenRecord::Risco& r) { return r.idRisco == QLatin1String("E") && r.idAgente == agente; });
        if (!tem) {
            OpenRecord::Risco r { QStringLiteral("E"), agente, QString(), QString() };
            const auto a = Sql::rows(m_dm.dbTolvane(),
                QStringLiteral("SELECT CODIGO_ESOCIAL, DESCRICAO FROM AGENTE WHERE ID_AGENTE = :A"),
                { { QStringLiteral("A"), agente } });
            if (!a.empty()) {
                r.codESocial = a.front().value(0).toString().trimmed();
                r.descAgente = a.front().value(1).toString().trimmed();
            }
            f.riscos << r;
            f.riscosNovos << r;
        }
    }
    // VARIANTE_H: the pregnancy test of a listed client's dismissal (held).
    ExamesFicha::LancaExameEspecifico_Total(f);
    CalculaIMC();
    preencheGrades();
    recalculaProximoPeriodico();
    ProcessaImgDicas();
    pcRiscos->setCurrentIndex(0);
    atualizaCatalogo();

    // Fitness statements: the parameters' message choice (the group's when
    // it has one), the group's statements, then the record's own.
    if (const auto m = EditorFicha::escolhaMensagem(f.mensagemGrupo.value_or(f.gerais.OBS_ASO_APTO_TRAB_ALT().toInt())))
        rbMensagem[*m]->setChecked(true);
    if (f.aptidoesGrupo)
        for (int k = 0; k < 12; ++k)
            if (k != 3)
                cgAptidao[k]->setChecked((*f.aptidoesGrupo)[k]);
    const EditorFicha::Restauracao r
        = EditorFicha::restauraAptidoes(f.valor(QStringLiteral("APTO_TRABALTU_ESPCONF_ROMBERG")).toString());
    if (r.mensagem)
        rbMensagem[*r.mensagem]->setChecked(true);
    for (int k = 0; k < 12; ++k)
        if (r.marcadas[k])
            cgAptidao[k]->setChecked(true);

    // Client-layout certificate.
    const bool modelo = Variantes::instalacao().ativa(V::W) || Variantes::instalacao().ativa(V::B);
    cgAsoModeloCliente->setVisible(modelo);
    f.NaoMostrarExameClinicoAso = false;
    f.AptidaoFisicaTipoAso = false;
    m_carregando = false;
    aplicaAptidoes();
    ChecaExamesTotal_AptoAltura();
    ProcessaPaginasVisiveis();
    if (consultorio) {
        const bool medico
            = m_dm.IdUsuarioNome == QLatin1String("SUPERVISOR") || IsMedico(m_dm.dbTolvane(), m_dm.IdUsuarioNome);
        const int anamnese = pcPrincipal->indexOf(pcAnamnese->parentWidget());
        pcPrincipal->setTabVisible(anamnese, medico && pcPrincipal->isTabVisible(anamnese));
        cbMedicoAtual->setEnabled(medico);
        if (!medico)
            pcPrincipal->setCurrentIndex(2);
    }
    f.MedicoExaminadorAnterior = cbMedicoAtual->currentText();
    f.Mostrar_eSocial = true;
    f.tamanho_espaco_grades = grdRiscos->width();
    Geral::Aguarde(QString());
    if (modelo && f.tipo() == QLatin1String("7"))
        f.AptidaoFisicaTipoAso
            = Dialogos::pergunta(QStringLiteral("Atenção"), QStringLiteral("Emitir atestado como Aso?"),
                  Dialogos::Icone::Pergunta, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Sim)
            == Dialogos::Botao::Sim;
}

void TfrmFichaMedicaCad::preencheGrades()
{
    const OpenRecord& f = *m_ficha;
    static const QMap<QString, QString> grupos = { { QStringLiteral("F"), QStringLiteral("Físico") },
        { QStringLiteral("Q"), QStringLiteral("Químico") }, { QStringLiteral("B"), QStringLiteral("Biológico") },
        { QStringLiteral("E"), QStringLiteral("Ergonômico") },
        { QStringLiteral("X"), QStringLiteral("Mecânico/Acidentes") },
        { QStringLiteral("R"), QStringLiteral("Periculosos") }, { QStringLiteral("S"), QStringLiteral("Penosos") },
        { QStringLiteral("T"), QStringLiteral("Assoc.Fat.Risco") },
        { QStringLiteral("U"), QStringLiteral("Outros Fatores de Risco") },
        { QStringLiteral("Z"), QStringLiteral("Ausência Fat.Risco") } };
    grdRiscos->setRowCount(f.riscos.size());
    for (int i = 0; i < f.riscos.size(); ++i) {
        const auto& r = f.riscos[i];
        linha(grdRiscos, i,
            { grupos.value(r.idRisco, r.idRisco), QString::number(r.idAgente), r.codESocial, r.descAgente });
        coreLetra(grdRiscos, i, r.idRisco);
    }
    const ExamesFicha::Grade g = ExamesFicha::SelecionaExamesCoplementaresEPadrao(m_dm, f);
    grdExames->setRowCount(g.linhas.size());
    for (int i = 0; i < g.linhas.size(); ++i) {
        const auto& l = g.linhas[i];
        linha(grdExames, i,
            { QString(), l.codigo, l.codigoTabela27, l.descricao, l.descResultado, l.resultadoExterno,
                l.valorReal.toTexto(), l.valoresEncontrados, l.padrao, dataTexto(l.dataSolicitacao),
                dataTexto(l.dataResultado), l.nomeConvenio });
        auto* sel = grdExames->item(i, 0);
        sel->setFlags(sel->flags() | Qt::ItemIsUserCheckable);
        sel->setCheckState(Qt::Unchecked);
    }
    lTotalTitulo->setText(QStringLiteral("Ex.Clínico: (") + f.nomeExame.toUpper() + QStringLiteral(")"));
    lValorClinico->setText(g.clinico.toTexto());
    lValorComplementar->setText(g.complementar.toTexto());
    lValorTotal->setText(g.total().toTexto());
    lExames->setText(g.resumo);
    {
        QPalette p = lExames->palette();
        p.setColor(QPalette::Window, g.vazia ? QColor(0, 128, 0) : kVermelho);
        p.setColor(QPalette::WindowText, Qt::white);
        lExames->setPalette(p);
    }
    lEmDia->setVisible(f.QtdExamesEmDia > 0);
    // The anamnesis page's list: navy for the PCMSO's exams, grey-blue for the others.
    grdExamesAnamnese->setRowCount(g.linhas.size());
    for (int i = 0; i < g.linhas.size(); ++i) {
        const auto& l = g.linhas[i];
        linha(grdExamesAnamnese, i, { l.codigo, l.descricao, l.descResultado });
        const QColor fundo = l.padrao == QLatin1String("S") ? QColor(0, 0, 128) : QColor(96, 96, 160);
        for (int c = 0; c < 3; ++c) {
            grdExamesAnamnese->item(i, c)->setForeground(Qt::white);
            grdExamesAnamnese->item(i, c)->setBackground(fundo);
        }
    }
    grdExamesAnamnese->resizeColumnsToContents();
    grdCid->setRowCount(f.cids.size());
    for (int i = 0; i < f.cids.size(); ++i) {
        const QString desc = Sql::value(m_dm.dbTolvane(),
            QStringLiteral("SELECT FIRST 1 DESCRICAO FROM CID10 WHERE CODIGO = :C OR CODIGO_CID = :C"),
            { { QStringLiteral("C"),
                f.cids[i] } }).toString();
        linha(grdCid, i, { f.cids[i], desc });
    }
    for (QTableWidget* g : { grdRiscos, grdExames, grdCid })
        g->resizeColumnsToContents();
    for (QWidget* w : { static_cast<QWidget*>(bbIncluiCid), static_cast<QWidget*>(bbLimpar),
             static_cast<QWidget*>(grdCid), static_cast<QWidget*>(lParecer) })
        w->setVisible(f.usarCid);
    rotuloRiscos();
}

void TfrmFichaMedicaCad::rotuloRiscos()
{
    const OpenRecord& f = *m_ficha;
    QStringList partes;
    static const QMap<QString, QString> nomes = { { QStringLiteral("F"), QStringLiteral("FÍSICO") },
        { QStringLiteral("Q"), QStringLiteral("QUÍMICO") }, { QStringLiteral("B"), QStringLiteral("BIOLÓGICO") },
        { QStringLiteral("E"), QStringLiteral("ERGONÔMICO") }, { QStringLiteral("X"), QStringLiteral("ACIDENTES") } };
    for (const auto& r : f.riscos)
        partes << nomes.value(r.idRisco, r.idRisco) + QLatin1Char('-') + r.descAgente;
    QPalette p = lRiscos->palette();
    if (!partes.isEmpty()) {
        lRiscos->setText(partes.join(QStringLiteral(", ")));
        p.setColor(QPalette::Window, kVermelho);
    } else {
        lRiscos->setText(f.gerais.MENSAGEM_INEXISTENCIA_RISCO().trimmed());
        p.setColor(QPalette::Window, QColor(0, 128, 0));
    }
    p.setColor(QPalette::WindowText, Qt::white);
    lRiscos->setPalette(p);
}

// The pages --------------------------------------------------------------------

void TfrmFichaMedicaCad::aplicaAptidoes()
{
    if (!m_ficha)
        return;
    const EditorFicha::VisibilidadeAptidoes v
        = EditorFicha::visibilidadeAptidoes(m_ficha->tipo(), m_ficha->gerais.DEMISSIONAL_APTO_TRAB_ALT());
    rgMensagem->setVisible(v.mensagemEAptidoes);
    for (int k = 0; k < 12; ++k)
        if (k != 3)
            cgAptidao[k]->setVisible(v.mensagemEAptidoes);
    cgAptoTrabalhoAlturaFIXO->setVisible(v.mensagemEAptidoes);
    // Without the statements the message group keeps its first choice.
    if (!v.mensagemEAptidoes)
        rbMensagem[0]->setChecked(true);
}

void TfrmFichaMedicaCad::ProcessaPaginasVisiveis()
{
    if (!m_ficha)
        return;
    const EditorFicha::Paginas p
        = EditorFicha::paginasVisiveis(m_ficha->tipo(), Variantes::instalacao().ativa(V::Y), m_ficha->coordenacaoTipo);
    pcPrincipal->setTabVisible(0, p.dadosGerais);
    pcPrincipal->setTabVisible(1, p.anamnese);
    pcPrincipal->setTabVisible(2, p.finalizacao);
    pcPrincipal->setTabVisible(3, p.homologacao);
    const std::optional<bool> subs[5] = { p.conclusao, p.riscos, p.exames, p.observacoes, p.parceira };
    for (int i = 0; i < 5; ++i)
        if (subs[i])
            pcConclusaoDetalhe->setTabVisible(i, *subs[i]);
    bPCMSO->setVisible(p.pcmso);
    bbBaixaAutomatica->setVisible(p.baixaAutomatica);
    lObservacaoAso->setVisible(p.observacaoAso);
    dbmObservacaoAso->setVisible(p.observacaoAso);
    if (!p.tudoDeObservacoesPNE) {
        for (QWidget* w : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lCtrlEnter"))))
            w->hide();
        for (QWidget* w : { static_cast<QWidget*>(lObservacoes), static_cast<QWidget*>(dbmObservacoes),
                 static_cast<QWidget*>(lParecer), static_cast<QWidget*>(grdCid), static_cast<QWidget*>(bbIncluiCid),
                 static_cast<QWidget*>(bbLimpar), static_cast<QWidget*>(rgMensagem) })
            w->hide();
        // Of the statements only moving machines and internal height work stay.
        for (int k = 0; k < 12; ++k)
            if (k != 1 && k != 11 && k != 3)
                cgAptidao[k]->hide();
        cgAptoTrabalhoAlturaFIXO->hide();
    }
    lTituloRiscos->setVisible(p.tituloRiscos);
    lRiscos->setVisible(p.tituloRiscos);
    using A = EditorFicha::Paginas::Ativa;
    using S = EditorFicha::Paginas::SubAtiva;
    switch (p.ativa) {
    case A::Anamnese:
        pcPrincipal->setCurrentIndex(1);
        break;
    case A::Finalizacao:
        pcPrincipal->setCurrentIndex(2);
        break;
    case A::Homologacao:
        pcPrincipal->setCurrentIndex(3);
        break;
    case A::Nenhuma:
        break;
    }
    if (p.subAtiva == S::Observacoes)
        pcConclusaoDetalhe->setCurrentIndex(3);
    else if (p.subAtiva == S::Exames)
        pcConclusaoDetalhe->setCurrentIndex(2);
}

void TfrmFichaMedicaCad::recalculaProximoPeriodico()
{
    if (!m_ficha)
        return;
    OpenRecord& f = *m_ficha;
    const QString s = situacaoEscolhida();
    const bool decidido = s == QLatin1String("A") || s == QLatin1String("I");
    ProximoPeriodico::EstadoEditor est;
    est.dataRetorno = dbeDataRetorno->date();
    est.dataConclusao = dbeDataConclusao->date();
    est.inclusao = f.INCLUSAO;
    est.admissional = f.tipo() == TiposFicha::kAdmissional;
    est.varianteB = Variantes::instalacao().ativa(V::B);
    if (!ProximoPeriodico::editorRecalcula(est))
        return;
    const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    ProximoPeriodico::Entrada en;
    en.base = ProximoPeriodico::editorBase(decidido, dbeDataConclusao->date(), f.dataExame(), hoje);
    en.dataExame = f.dataExame();
    en.nascimento = f.empregado.nascimento;
    en.tipoExame = f.tipo();
    en.periodicidadeGrupo = f.periodicidadeGrupo;
    en.clienteSemContrato = f.clienteSemContrato;
    en.periodicidadePadrao = m_dm.parametros().usuario.PERIODICIDADE_EXAME_CLINICO().trimmed();
    en.manterPeriodicidadePCMSO = f.gerais.MANTER_PERIODICIDADE_PCMSO() >= 1;
    const QString audiometria
        = Geral::RetornaCodExameCompl(m_dm.dbTolvane(), m_dm.IdEmpresaSel, QStringLiteral("AUDIOMETRIA"));
    en.admissaoComAudiometria = est.admissional && ExamesFicha::ExisteAudiometria6Meses(f, audiometria);
    en.varianteH = Variantes::instalacao().ativa(V::H);
    en.temExame003 = f.temExame(QStringLiteral("003"));
    const ProximoPeriodico::Resultado r = ProximoPeriodico::calcula(ProximoPeriodico::Variante::Editor, en);
    m_carregando = true;
    dbeDataRetorno->setDate(r.data);
    m_carregando = false;
    if (r.texto)
        lPeriodicidade->setText(*r.texto);
    lPeriodicidade->setVisible(r.textoVisivel);
}

void TfrmFichaMedicaCad::ProcessaImgDicas()
{
    imgDicaSeisMeses->hide();
    imgDicaPCMSO->hide();
    if (!m_ficha)
        return;
    const QString audiometria
        = Geral::RetornaCodExameCompl(m_dm.dbTolvane(), m_dm.IdEmpresaSel, QStringLiteral("AUDIOMETRIA"));
    if (ExamesFicha::ExisteAudiometria6Meses(*m_ficha, audiometria) && m_ficha->tipo() == TiposFicha::kAdmissional
        && m_ficha->INCLUSAO) {
        if (m_ficha->gerais.MANTER_PERIODICIDADE_PCMSO() > 0)
            imgDicaPCMSO->show();
        else
            imgDicaSeisMeses->show();
    }
}

void TfrmFichaMedicaCad::mensagemAlturaMudou(int)
{
    if (!m_ficha)
        return;
    if (Variantes::instalacao().ativa(V::X))
        for (const char* x : { "A05", "A01", "300", "ECG", "EEG" })
            m_ficha->incluiExame(QString::fromLatin1(x), m_ficha->dataExame(), QStringLiteral("N"));
    preencheGrades();
}

void TfrmFichaMedicaCad::MostraeSocial(bool esticar)
{
    gbLancados->setVisible(!esticar);
    if (m_ficha)
        m_ficha->tamanho_espaco_grades = dbgRiscosCadastrados->width();
}

void TfrmFichaMedicaCad::ChecaExamesTotal_AptoAltura()
{
    if (!m_ficha || !Variantes::instalacao().ativa(V::H))
        return;
    const OpenRecord& f = *m_ficha;
    const bool antes = m_carregando;
    m_carregando = true;
    if (ExamesFicha::examesDeAltura(f)) {
        const bool esconde = f.gerais.DEMISSIONAL_APTO_TRAB_ALT() > 0 && f.tipo() == TiposFicha::kDemissional;
        rgMensagem->setVisible(!esconde);
        rbMensagem[esconde ? 0 : 1]->setChecked(true);
    } else if (const auto m = EditorFicha::escolhaMensagem(f.gerais.OBS_ASO_APTO_TRAB_ALT().toInt()))
        rbMensagem[*m]->setChecked(true);
    m_carregando = antes;
}

// The clinical page ------------------------------------------------------------------

void TfrmFichaMedicaCad::CalculaIMC()
{
    const double peso = leNumero(dbePeso->text()).toDouble();
    const double altura = leNumero(dbeAltura->text()).toDouble();
    const EditorFicha::IMC r = EditorFicha::CalculaIMC(peso, altura);
    if (m_ficha)
        m_ficha->define(QStringLiteral("ANA_IMC"), r.indice);
    lIMC->setText(r.rotulo);
    if (r.classe >= 0)
        Liga(r.classe);
}

void TfrmFichaMedicaCad::Liga(int classe)
{
    for (int k = 0; k < 8; ++k) {
        const bool on = k == classe;
        ledIMC[k]->setProperty("ligado", on);
        // Dark text on a light colour when on, the normal colours when off.
        ledIMC[k]->setStyleSheet(
            on ? QStringLiteral("background: #2e7d32; color: white; font-weight: bold;") : QString());
    }
}

int TfrmFichaMedicaCad::classeLigada() const
{
    for (int k = 0; k < 8; ++k)
        if (ledIMC[k]->property("ligado").toBool())
            return k;
    return -1;
}

void TfrmFichaMedicaCad::AlimentaComboBoxMedico()
{
    cbMedicoAtual->clear();
    if (!m_ficha)
        return;
    int escolhido = 0;
    const int atual = m_ficha->valor(QStringLiteral("ID_MEDICO_EXAMINADOR")).toInt();
    for (int i = 0; i < m_ficha->examinadores.size(); ++i) {
        cbMedicoAtual->addItem(m_ficha->examinadores[i].nome, m_ficha->examinadores[i].id);
        if (m_ficha->examinadores[i].id == atual)
            escolhido = i;
    }
    cbMedicoAtual->setCurrentIndex(cbMedicoAtual->count() > 0 ? escolhido : -1);
}

QString TfrmFichaMedicaCad::situacaoEscolhida() const
{
    if (rbApto->isChecked())
        return QStringLiteral("A");
    if (rbInapto->isChecked())
        return QStringLiteral("I");
    if (rbAguardando->isChecked())
        return QStringLiteral("X");
    return QString();
}

void TfrmFichaMedicaCad::defineSituacao(const QString& s)
{
    // "V", "C" and the closed codes show no item chosen.
    for (QRadioButton* rb : { rbApto, rbInapto, rbAguardando })
        rb->setAutoExclusive(false);
    rbApto->setChecked(s == QLatin1String("A"));
    rbInapto->setChecked(s == QLatin1String("I"));
    rbAguardando->setChecked(s == QLatin1String("X"));
    for (QRadioButton* rb : { rbApto, rbInapto, rbAguardando })
        rb->setAutoExclusive(true);
}

void TfrmFichaMedicaCad::escolhaAptoMudou()
{
    const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    const QDate d = EditorFicha::dataConclusaoAposEscolha(situacaoEscolhida(), dbeDataConclusao->date(), hoje);
    // A change of the date clears the next periodic date, computed again below.
    dbeDataConclusao->setDate(d);
    if (m_ficha) {
        m_ficha->define(QStringLiteral("SITUACAO"), situacaoEscolhida());
        m_ficha->define(QStringLiteral("DATA_CONCLUSAO"), d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant());
    }
    recalculaProximoPeriodico();
}

void TfrmFichaMedicaCad::dataConclusaoSaiu()
{
    const QString s = situacaoEscolhida();
    if (s == QLatin1String("A") || s == QLatin1String("I") || !dbeDataConclusao->date().isValid()) {
        recalculaProximoPeriodico();
        return;
    }
    if (m_ficha && m_ficha->tipo() == TiposFicha::kDemissional) {
        recalculaProximoPeriodico();
        return;
    }
    m_carregando = true;
    dbeDataConclusao->setDate(QDate());
    m_carregando = false;
    Dialogos::erro(QStringLiteral("Data da Conclusão não pode ser preenchida\npois a Situação não foi definida como "
                                  "Apto ou Inapto"));
}

void TfrmFichaMedicaCad::pnePedido()
{
    for (int k : kExcluidasPeloPNE)
        cgAptidao[k]->setChecked(false);
}

void TfrmFichaMedicaCad::equilibrioMudou()
{
    if (cgEquilibrio->isChecked() && cgPNE->isChecked()) {
        m_carregando = true;
        cgPNE->setChecked(false);
        m_carregando = false;
    }
}

bool TfrmFichaMedicaCad::mostraParceiraDe(QLineEdit* edit, QLabel* rotulo, const QString& naoAchou)
{
    const int id = edit->text().trimmed().toInt();
    if (id <= 0)
        return false;
    m_dm.IdClienteBase = id;
    rotulo->clear();
    const auto r
        = Sql::rows(m_dm.dbTolvane(), QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE_PARCEIRA WHERE ID_CLIENTE = :C"),
            { { QStringLiteral("C"), id } });
    if (r.empty()) {
        if (m_ficha) {
            Dialogos::erro(naoAchou);
            edit->setFocus();
        }
        return false;
    }
    rotulo->setText(r.front().value(0).toString().trimmed());
    return true;
}

bool TfrmFichaMedicaCad::MostraParceira()
{
    return mostraParceiraDe(dbeParceira, lDescParceira, QStringLiteral("Cliente não cadastrado"));
}

bool TfrmFichaMedicaCad::MostraParceiraHomologacao()
{
    return mostraParceiraDe(
        edtParceiraHomologacao, lDescClienteHomologacao, QStringLiteral("Parceira da Homologação não cadastrada"));
}

void TfrmFichaMedicaCad::buscaParceira()
{
    m_dm.IdClienteBase = 0;
    Telas::abre(QStringLiteral("TfrmClienteParceiraCad"), this);
    // Closing the registry without a choice keeps the partner the record has.
    if (m_dm.IdClienteBase > 0)
        dbeParceira->setText(QString::number(m_dm.IdClienteBase));
    MostraParceira();
    dbeParceira->setFocus();
    if (!dbeParceira->text().isEmpty())
        focusNextChild();
}

void TfrmFichaMedicaCad::buscaParceiraHomologacao()
{
    m_dm.IdClienteBase = 0;
    Telas::abre(QStringLiteral("TfrmClienteParceiraCad"), this);
    if (m_dm.IdClienteBase > 0)
        edtParceiraHomologacao->setText(QString::number(m_dm.IdClienteBase));
    MostraParceiraHomologacao();
    edtParceiraHomologacao->setFocus();
    if (!edtParceiraHomologacao->text().isEmpty())
        focusNextChild();
}

void TfrmFichaMedicaCad::eliminaCid()
{
    if (!m_ficha || m_ficha->cids.isEmpty() || grdCid->currentRow() < 0) {
        Dialogos::erro(QStringLiteral("Não há CID a ser eliminado"));
        return;
    }
    // Held with the record: the save removes it, closing without saving keeps it.
    m_ficha->removeCid(m_ficha->cids.value(grdCid->currentRow()));
    preencheGrades();
}

void TfrmFichaMedicaCad::buscaCid()
{
    const auto cid = Telas::abre(Chaves::Cids, this);
    if (cid && !cid->codigo.isEmpty())
        incluiCid(cid->codigo);
}

void TfrmFichaMedicaCad::incluiCid(const QString& codigo)
{
    if (!m_ficha || codigo.trimmed().isEmpty())
        return;
    // Held with the record: the save stores it, closing without saving drops it.
    if (!m_ficha->incluiCid(codigo)) {
        Dialogos::erro(QStringLiteral("O CID que foi selecionado já está incluído"));
        return;
    }
    preencheGrades();
}

void TfrmFichaMedicaCad::atualizaCatalogo()
{
    if (!m_ficha)
        return;
    static const char* const letras[10] = { "F", "Q", "B", "E", "X", "R", "S", "T", "U", "Z" };
    const int i = qBound(0, pcRiscos->currentIndex(), 9);
    // The selected company and the search text apply at every change, the tab's included.
    const auto agentes = catalogoAgentes(m_dm.dbTolvane(), m_dm.IdEmpresaSel, QString::fromLatin1(letras[i]),
        edtAgente->text(), cgAgentesSocial->isChecked());
    dbgRiscosCadastrados->setRowCount(agentes.size());
    for (int r = 0; r < agentes.size(); ++r) {
        linha(dbgRiscosCadastrados, r,
            { QString::number(agentes[r].idAgente), agentes[r].codESocial, agentes[r].descAgente });
        dbgRiscosCadastrados->item(r, 0)->setData(Qt::UserRole, agentes[r].idRisco);
        coreLetra(dbgRiscosCadastrados, r, agentes[r].idRisco);
    }
    dbgRiscosCadastrados->resizeColumnsToContents();
    if (!agentes.isEmpty())
        dbgRiscosCadastrados->selectRow(0);
}

void TfrmFichaMedicaCad::incluiAgente()
{
    const int r = dbgRiscosCadastrados->currentRow();
    if (!m_ficha || r < 0)
        return;
    OpenRecord::Risco a;
    a.idAgente = dbgRiscosCadastrados->item(r, 0)->text().toInt();
    a.idRisco = dbgRiscosCadastrados->item(r, 0)->data(Qt::UserRole).toString();
    a.codESocial = dbgRiscosCadastrados->item(r, 1)->text();
    a.descAgente = dbgRiscosCadastrados->item(r, 2)->text();
    Dialogos::protege([&] { m_ficha->incluiAgente(m_dm.dbTolvane(), a); });
    preencheGrades();
}

void TfrmFichaMedicaCad::eliminaAgente()
{
    const int r = grdRiscos->currentRow();
    if (!m_ficha || m_ficha->riscos.isEmpty() || r < 0 || r >= m_ficha->riscos.size())
        return;
    const OpenRecord::Risco a = m_ficha->riscos[r];
    m_ficha->removeAgente(a.idRisco, a.idAgente);
    preencheGrades();
}

void TfrmFichaMedicaCad::importaDoPCMSO()
{
    if (!m_ficha)
        return;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"),
            QStringLiteral("Serão importados os riscos configurados na formatação\ndo PCMSO, referente a esta função e "
                           "a este setor e\nqua ainda não tenham sido lançados nesta ficha médica.\n\nA PERIODICIDADE "
                           "dos exames complementares SERÁ IGNORADA.\n\nTem certeza do procedimento?"),
            Dialogos::Icone::Aviso, { Dialogos::Botao::Sim, Dialogos::Botao::Nao }, Dialogos::Botao::Nao)
        != Dialogos::Botao::Sim)
        return;
    try {
        m_ficha->importaDoPCMSO(m_dm.dbTolvane());
    } catch (const zk::Error&) {
        Dialogos::erro(QStringLiteral("Ocorreram erros. consulte o administrador do sistema."));
    }
    preencheGrades();
    ChecaExamesTotal_AptoAltura();
}

// Values and saving -------------------------------------------------------------

void TfrmFichaMedicaCad::colhe()
{
    if (!m_ficha)
        return;
    OpenRecord& f = *m_ficha;
    auto data = [](const QDate& d) { return d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant(); };
    auto inteiro = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed().toInt()); };
    f.define(QStringLiteral("LOCAL"), dbeLocal->text().trimmed().isEmpty() ? QVariant() : QVariant(dbeLocal->text()));
    f.define(QStringLiteral("DATA_RETORNO"), data(dbeDataRetorno->date()));
    f.define(QStringLiteral("ANA_PESO"), leNumero(dbePeso->text()));
    f.define(QStringLiteral("ANA_ALTURA"), leNumero(dbeAltura->text()));
    f.define(QStringLiteral("ANA_PRESSAO_X"), inteiro(dbePressaoX->text()));
    f.define(QStringLiteral("ANA_PRESSAO_Y"), inteiro(dbePressaoY->text()));
    f.define(QStringLiteral("ANA_FREQUENCIA_CARDIACA"), inteiro(dbeFrequencia->text()));
    for (int k = 0; k < 14; ++k) {
        const QString col = QStringLiteral("FICHA_MEMO%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        // An untouched null memo stays null.
        if (!(f.valor(col).isNull() && dbmMemo[k]->toPlainText().isEmpty()))
            f.define(col, dbmMemo[k]->toPlainText());
    }
    for (const auto& [col, m] : { std::pair { QStringLiteral("OBSERVACAO_ASO"), dbmObservacaoAso },
             std::pair { QStringLiteral("OBSERVACOES"), dbmObservacoes } })
        if (!(f.valor(col).isNull() && m->toPlainText().isEmpty()))
            f.define(col, m->toPlainText());
    const QString s = situacaoEscolhida();
    if (!s.isEmpty())
        f.define(QStringLiteral("SITUACAO"), s);
    f.define(QStringLiteral("DATA_CONCLUSAO"), data(dbeDataConclusao->date()));
    f.define(QStringLiteral("ID_CLIENTE_PARCERIA"), inteiro(dbeParceira->text()));
    const int i = cbMedicoAtual->currentIndex();
    if (i >= 0)
        f.define(QStringLiteral("ID_MEDICO_EXAMINADOR"), cbMedicoAtual->itemData(i));
    // The packed statements: the message choice and the twelve boxes.
    TiposFicha::Aptidoes a {};
    for (int k = 0; k < 5; ++k)
        a[k] = rbMensagem[k]->isChecked();
    for (int k = 0; k < 12; ++k)
        a[5 + k] = cgAptidao[k]->isChecked();
    const QString antes = f.valor(QStringLiteral("APTO_TRABALTU_ESPCONF_ROMBERG")).toString();
    const QString agora = TiposFicha::gravaAptidoes(a);
    // A record that never had statements keeps none until one is chosen.
    if (!(antes.trimmed().isEmpty() && agora == TiposFicha::gravaAptidoes(TiposFicha::Aptidoes { true })))
        if (antes != agora)
            f.define(QStringLiteral("APTO_TRABALTU_ESPCONF_ROMBERG"), agora);
}

QVariantMap TfrmFichaMedicaCad::valoresImpressao() const
{
    QVariantMap v;
    v.insert(QStringLiteral("pTipoExameFicha"), m_ficha->nomeExame);
    v.insert(QStringLiteral("rgApto"),
        rbApto->isChecked()         ? QStringLiteral("A")
            : rbInapto->isChecked() ? QStringLiteral("I")
                                    : QString());
    v.insert(QStringLiteral("cbMedicoAtual"), cbMedicoAtual->currentText());
    v.insert(QStringLiteral("lPeriodicidade"), lPeriodicidade->text());
    for (int k = 0; k < static_cast<int>(rbMensagem.size()); ++k)
        if (rbMensagem[k]->isChecked())
            v.insert(QStringLiteral("rgMostrar"), k);
    v.insert(QStringLiteral("ExamesEmDia"), m_ficha->ExamesEmDia);
    v.insert(QStringLiteral("cgPNE"), cgPNE->isChecked());
    v.insert(QStringLiteral("PCMSO_VENCIDO"), m_ficha->PCMSO_VENCIDO);
    if (m_ficha->Numero_Aso > 0)
        v.insert(QStringLiteral("Numero_Aso"), m_ficha->Numero_Aso);
    v.insert(QStringLiteral("EmitirAso3Vias"), m_ficha->EmitirAso3Vias);
    v.insert(QStringLiteral("ClienteTemPCMSO"), m_ficha->ClienteTemPCMSO);
    v.insert(QStringLiteral("AptidaoFisicaTipoAso"), m_ficha->AptidaoFisicaTipoAso);
    // The selected client's eSocial events, not the risk panel's size toggle.
    v.insert(QStringLiteral("Gerar_Eventos_Esocial"), m_dm.cliente().gerarEventos());
    v.insert(QStringLiteral("cgAsoModeloCliente"), cgAsoModeloCliente->isChecked());
    v.insert(QStringLiteral("dbeParceira"), dbeParceira->text().toInt());
    v.insert(QStringLiteral("cgHomologacaoParceria"), cgHomologacaoParceria->isChecked());
    v.insert(QStringLiteral("edtParceiraHomologacao"), edtParceiraHomologacao->text().toInt());
    return v;
}

bool TfrmFichaMedicaCad::grava()
{
    if (!m_ficha)
        return false;
    colhe();
    GravacaoFicha::Tela tela;
    tela.medicoAtual = cbMedicoAtual->currentText();
    tela.indiceApto = rbApto->isChecked() ? 0 : rbInapto->isChecked() ? 1 : rbAguardando->isChecked() ? 2 : -1;
    tela.indiceFaturar = cbFaturar->currentIndex();
    tela.asoModeloCliente = cgAsoModeloCliente->isChecked();
    tela.nomeCliente = lCliente->text();
    tela.idMedicoCoordenador = m_coordenador;
    TiposFicha::Aptidoes a {};
    for (int k = 0; k < 5; ++k)
        a[k] = rbMensagem[k]->isChecked();
    for (int k = 0; k < 12; ++k)
        a[5 + k] = cgAptidao[k]->isChecked();
    tela.aptidoes = a;
    // No click reaches the editor while the save runs.
    setEnabled(false);
    const GravacaoFicha::Resultado r = GravacaoFicha::grava(m_dm, *m_ficha, tela, {}, Geral::progressoDaEspera());
    setEnabled(true);
    GravacaoFicha::mostraMensagens(r);
    GravacaoFicha::registraCausas(r);
    if (r.gravada)
        return true;
    if (r.restauraExaminador)
        cbMedicoAtual->setCurrentText(m_ficha->MedicoExaminadorAnterior);
    if (r.limpaConclusao)
        dbeDataConclusao->setDate(QDate());
    using C = GravacaoFicha::CampoRecusa;
    if (r.campo == C::Nenhum)
        return false;
    if (QWidget* p = findChild<QWidget*>(QStringLiteral("tsFinalizacao")))
        pcPrincipal->setCurrentWidget(p);
    if (r.campo == C::ClienteParceira) {
        if (QWidget* p = findChild<QWidget*>(QStringLiteral("tsParceira")))
            pcConclusaoDetalhe->setCurrentWidget(p);
        return false;
    }
    QWidget* w = r.campo == C::DataRetorno ? static_cast<QWidget*>(dbeDataRetorno) : dbeDataConclusao;
    if (w && w->isEnabled() && w->isVisible())
        w->setFocus();
    return false;
}

void TfrmFichaMedicaCad::done(int r)
{
    if (m_ficha && !m_fechando) {
        const Dialogos::Botao b = Dialogos::pergunta(QStringLiteral("Atenção"),
            QStringLiteral("Edíção pendente. Deseja gravar?"), Dialogos::Icone::Pergunta,
            { Dialogos::Botao::Sim, Dialogos::Botao::Nao, Dialogos::Botao::Cancelar }, Dialogos::Botao::Sim);
        if (b == Dialogos::Botao::Cancelar)
            return;
        if (b == Dialogos::Botao::Sim) {
            // "&Grava / Imprime": it closes the editor once saved and printed.
            gravaEImprime();
            return;
        }
    }
    m_fechando = true;
    Geral::Aguarde(QString());
    QDialog::done(r);
}

// Keys: Enter moves forward and Esc back, consumed, so a memo never takes a
// plain Enter (Ctrl+Enter gives it a new line); the arrow right in a
// partner box opens the partner registry.
bool TfrmFichaMedicaCad::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && o == dbeDataConclusao) {
        // editingFinished covers the typed date; nothing more here.
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Right && (o == dbeParceira || o == edtParceiraHomologacao)) {
        if (o == dbeParceira)
            buscaParceira();
        else
            buscaParceiraHomologacao();
        return true;
    }
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter && (k->modifiers() & Qt::ControlModifier)) {
        if (auto* m = qobject_cast<QPlainTextEdit*>(o)) {
            m->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        return false;
    }
    if (enter) {
        if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == this) {
            focusNextChild();
            return true;
        }
    }
    if (k->key() == Qt::Key_Escape) {
        if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == this) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

Telas::Abertura abreComCoordenador(int idMedico)
{
    Telas::Abertura a;
    a.prepara = [idMedico](QWidget* w) {
        if (auto* e = qobject_cast<TfrmFichaMedicaCad*>(w))
            e->defineCoordenador(idMedico);
    };
    return a;
}
