/*
 * Builds the employee import dialog and takes a workbook from the file box to the database in two
 * steps. The first page yields a path, which lePlanilha turns into m_leitura and shows in the
 * grid. The second page shows that reading, and processaImportacao sends its rows to the rules
 * module together with a mask of the ticked fields. CelulaComFalha and m_leitura link the two
 * steps: both are reset before each reading and checked again before an import. The target client
 * is the one selected in m_dm when the import runs.
 */
#include "admin/screens/ImportacaoTela.h"

#include "admin/screens/TelaImportacao.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralSistema.h"
#include "core/screens/Estilo.h"
#include "platform/common/Error.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Literals with accents are stored as UTF-8 bytes, so they must pass through here to show
// correctly.
QString S(const char* s)
{
    return QString::fromUtf8(s);
}

const char* const Filtro = "Excel 2007 ou superior (*.xlsx);;Excel 97-2003 (*.xls);;"
                           "Texto separado por ponto e vírgula (*.csv)";

// One picker serves every window of the class. Being a function-local static, it is created on
// first use, and the setter writes through the returned reference; a replacement stays in force
// until the next call.
TfrmImportacaoDados::EscolheArquivo& escolheArquivo()
{
    static TfrmImportacaoDados::EscolheArquivo f;
    return f;
}

using TelaImportacao::botao;

} // namespace

void TfrmImportacaoDados::setEscolheArquivo(EscolheArquivo escolhe)
{
    escolheArquivo() = std::move(escolhe);
}

TfrmImportacaoDados::TfrmImportacaoDados(TDMBase& dm, QWidget* parent) : QDialog(parent), m_dm(dm)
{
    using namespace ImportacaoEmpregados;
    setObjectName(QStringLiteral("frmImportacaoDados"));
    setWindowTitle(S("Importação de Dados"));

    const TelaImportacao::Moldura moldura = TelaImportacao::criaMoldura(this);
    pCliente = moldura.pCliente;
    m_paginas = moldura.paginas;

    // Page 1: the file.
    auto* config = new QWidget(m_paginas);
    auto* lc = new QVBoxLayout(config);
    lCliente = new QLabel(config);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    lc->addWidget(lCliente);
    auto* linhaArquivo = new QHBoxLayout;
    edtPlanilha = new QLineEdit(config);
    edtPlanilha->setObjectName(QStringLiteral("edtPlanilha"));
    auto* lPlanilha = new QLabel(QStringLiteral("&Planilha:"), config);
    lPlanilha->setBuddy(edtPlanilha);
    linhaArquivo->addWidget(lPlanilha);
    m_btnPlanilha = botao(config, QStringLiteral("..."), "btnPlanilha");
    linhaArquivo->addWidget(edtPlanilha, 1);
    linhaArquivo->addWidget(m_btnPlanilha);
    lc->addLayout(linhaArquivo);
    auto* ajuda = new QPlainTextEdit(TelaImportacao::ajuda(12), config);
    ajuda->setObjectName(QStringLiteral("mAjuda"));
    ajuda->setAccessibleName(QStringLiteral("Instruções da importação"));
    ajuda->setReadOnly(true);
    ajuda->setProperty("tag", 50);
    lc->addWidget(ajuda, 1);
    m_btnLer = botao(config, QStringLiteral("Ler Planilha do Excel"), "btnLerPlanilha");
    lc->addWidget(m_btnLer);
    m_paginas->addTab(config, S("Configuração da Importação"));

    // Page 2: grid, errors and the update choices.
    auto* proc = new QWidget(m_paginas);
    auto* lp = new QHBoxLayout(proc);
    sgImporta = TelaImportacao::criaGrade(proc);
    lp->addWidget(sgImporta, 2);
    auto* direita = new QVBoxLayout;
    mStatus = new QTextEdit(proc);
    mStatus->setObjectName(QStringLiteral("mStatus"));
    mStatus->setReadOnly(true);
    direita->addWidget(mStatus, 1);
    auto* grupo = new QGroupBox(S("SELEÇÃO DE CAMPOS A IMPORTAR"), proc);
    auto* lg = new QVBoxLayout(grupo);
    auto* nome = new QCheckBox(S("Nome do Empregado (Obrigatório)"), grupo);
    nome->setObjectName(QStringLiteral("cgNomeEmpregado"));
    nome->setChecked(true);
    // Ticked and locked: the name always goes in. The box is not added to m_campos either, so
    // neither the select and clear buttons nor the field mask take it into account.
    nome->setEnabled(false);
    lg->addWidget(nome);
    const struct {
        const char* objeto;
        const char* texto;
        Campo campo;
    } escolhas[] = {
        {"cgFuncao", "Função", Funcao},
        {"cgSetor", "Setor", Setor},
        {"cgDataNascimento", "Data de Nascimento", DataNascimento},
        {"cgSexo", "Sexo", Sexo},
        {"cgRG", "RG, Órgao Expedidor e UF", RG},
        {"cgDataAdmissao", "Data de Admissão", DataAdmissao},
        {"cgCPF", "CPF", CPF},
        {"cgNIT", "NIT", NIT},
        {"cgMatricula", "Matrícula", Matricula},
    };
    // Each optional box is kept with the bit of its field, so a new row in the table above is
    // enough for it to take part in the select and clear buttons and in the mask.
    for (const auto& e : escolhas) {
        auto* cb = new QCheckBox(S(e.texto), grupo);
        cb->setObjectName(QString::fromLatin1(e.objeto));
        cb->setChecked(true);
        lg->addWidget(cb);
        m_campos.append({cb, unsigned(e.campo)});
    }
    auto* linhaSel = new QHBoxLayout;
    auto* todos = botao(grupo, QStringLiteral("Seleciona Todos"), "btnSelecionaTodos");
    auto* limpa = botao(grupo, S("&Limpa Seleção"), "btnLimpaSelecao");
    linhaSel->addWidget(todos);
    linhaSel->addWidget(limpa);
    lg->addLayout(linhaSel);
    direita->addWidget(grupo, 1);
    m_btnProcessar = botao(proc, S("Processar Importação"), "btnProcessar");
    direita->addWidget(m_btnProcessar);
    lp->addLayout(direita, 1);
    m_paginas->addTab(proc, QStringLiteral("Processamento"));

    connect(m_btnPlanilha, &QPushButton::clicked, this, [this] { escolhePlanilha(); });
    connect(m_btnLer, &QPushButton::clicked, this, [this] { lePlanilha(); });
    connect(m_btnProcessar, &QPushButton::clicked, this, [this] { processaImportacao(); });
    connect(todos, &QPushButton::clicked, this, [this] { selecionaTodos(true); });
    connect(limpa, &QPushButton::clicked, this, [this] { selecionaTodos(false); });

    Geral::CriaFundo(this);
    lCliente->setText(m_dm.cliente().razaoSocial());
    pCliente->setText(m_dm.cliente().razaoSocial());
    m_paginas->setCurrentIndex(0);
    // Without a temporary folder in the session there is no base for the subfolder, and none is
    // created.
    if (!m_dm.sessao().DiretorioTemp.isEmpty())
        Geral::CriaSubDir(m_dm.sessao().DiretorioTemp + QStringLiteral("Importacao"));
}

TfrmImportacaoDados::~TfrmImportacaoDados() = default;

// A cancelled picker returns an empty path and changes nothing: the earlier path and status text
// stay.
void TfrmImportacaoDados::escolhePlanilha()
{
    const QString arquivo = TelaImportacao::escolhePlanilha(this, escolheArquivo(), S(Filtro));
    if (arquivo.isEmpty())
        return;
    mStatus->clear();
    edtPlanilha->setText(arquivo);
}

void TfrmImportacaoDados::selecionaTodos(bool marcado)
{
    for (const auto& [cb, campo] : m_campos)
        cb->setChecked(marcado);
}

// Joins the bits of the ticked boxes: CPF and NIT ticked give CPF | NIT. Zero means that none of
// the optional fields is ticked, which processaImportacao refuses.
unsigned TfrmImportacaoDados::camposEscolhidos() const
{
    unsigned campos = 0;
    for (const auto& [cb, campo] : m_campos)
        if (cb->isChecked())
            campos |= campo;
    return campos;
}

// Rows may differ in length, so the widest one sets the column count: rows of 3, 12 and 5 cells
// give a grid of 12 columns, and no rows give 0.
void TfrmImportacaoDados::mostraGrade()
{
    int colunas = 0;
    for (const QStringList& l : m_leitura.grade)
        colunas = qMax(colunas, int(l.size()));
    TelaImportacao::mostraGrade(sgImporta, m_leitura.grade, colunas, &ImportacaoEmpregados::marcador);
}

// Empties the last reading before starting, so a workbook that fails to open leaves no rows of the
// previous one behind to be imported. A failed read returns early and stays on the current page; a
// finished one moves to the second page, with or without marked cells.
void TfrmImportacaoDados::lePlanilha()
{
    mStatus->clear();
    CelulaComFalha = false;
    m_leitura = {};
    if (!TelaImportacao::le(
            [this] { m_leitura = ImportacaoEmpregados::lePlanilha(edtPlanilha->text()); }, m_btnProcessar))
        return;
    // An unexpected heading is only a warning. Whether the rows may be imported depends on falhou
    // alone.
    if (!m_leitura.cabecalhoPadrao)
        Dialogos::erro(S("A planilha em referencia parece não ser a padrão do sistema."));
    CelulaComFalha = m_leitura.falhou;
    mostraGrade();
    if (!CelulaComFalha) {
        m_btnProcessar->setEnabled(true);
        mStatus->hide();
        TelaImportacao::mostraPronta();
    } else {
        m_btnProcessar->setEnabled(false);
        mStatus->setPlainText(m_leitura.status);
        mStatus->show();
        Dialogos::erro(S("Processamento gerou erro\nVerifique as células invs, resolva e tente novamente."));
    }
    m_paginas->setCurrentIndex(1);
}

// Checks run from cheapest to most costly: clean reading, rows present, fields chosen, client
// confirmed, client valid. They do not rely on the button being disabled, so they also hold when
// the method is called directly. Each early return comes before anything is written.
void TfrmImportacaoDados::processaImportacao()
{
    mStatus->hide();
    // Only a clean reading is imported: marked cells would be stored as text.
    if (CelulaComFalha) {
        Dialogos::erro(S("Processamento gerou erro\nVerifique as células invs, resolva e tente novamente."));
        return;
    }
    if (!TelaImportacao::temLinhas(m_leitura.grade))
        return;
    ImportacaoEmpregados::Opcoes o;
    o.campos = camposEscolhidos();
    if (o.campos == 0) {
        Dialogos::erro(S("Selecione pelo menos um campo a importar"));
        return;
    }
    if (!TelaImportacao::confirmaCliente(m_dm.cliente().razaoSocial()))
        return;
    o.idCliente = m_dm.cliente().id();
    if (o.idCliente <= 0) {
        Dialogos::erro(S("Nenhum cliente selecionado."));
        return;
    }
    auto& c = m_dm.dbTolvane();
    try {
        // The second question is asked only when the client already has employees, since && stops
        // at a false left side. The query stands inside the try so that a database failure here is
        // shown like one of the import itself.
        if (ImportacaoEmpregados::clienteTemEmpregados(c, o.idCliente)
            && !TelaImportacao::confirmaClienteComEmpregados(
                S("Os registros existentes serão atualizados com os dados dessa importação.\n")))
            return;
        // New rows take the registry's default city and state.
        // A failure here stops the import with its message (below).
        o.cidadePadrao = m_dm.parametros().usuario.cidadePadrao();
        o.estadoPadrao = m_dm.parametros().usuario.estadoPadrao();
        // The lambda takes the connection, the grid and the options by reference, so it must run
        // before this method returns.
        TelaImportacao::importa(
            [&](const auto& progresso) { ImportacaoEmpregados::importa(c, m_leitura.grade, o, progresso); });
    } catch (const zk::Error& e) {
        Dialogos::mensagem(S("Atenção"), e.message(), Dialogos::Icone::Erro);
    }
}
