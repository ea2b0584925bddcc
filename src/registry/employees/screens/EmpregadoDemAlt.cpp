/*
 * Edits one row of EMPREGADO in a two-page dialog, as an inclusion or a change. The constructor
 * builds the controls and prepara loads or appends the record, leaving m_registro in insert or
 * edit state. The boxes write into that dataset through m_binder, and mostraEstado follows its
 * state. The dataset never posts the row itself: grava copies its values into a map, has DemAlt
 * validate and save them, and then cancels the dataset edit. Since done refuses to close while an
 * edit is open, each way out has to end the edit first.
 */
#include "registry/employees/screens/EmpregadoDemAlt.h"

#include "admin/screens/TelasEmpresa.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/GeralLookups.h"
#include "core/screens/CaixaImagem.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesClientes.h"
#include "core/screens/chaves/ChavesEmpregados.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/screens/SetorFuncaoCad.h"
#include "registry/employees/Empregados.h"
#include "registry/employees/screens/EmpregadoFoto.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace E = Empregados;
using zk::grid::Case;
using zk::grid::Option;

namespace {

const QString kTituloErro = QStringLiteral("Erro");

// Makes a button of the bottom row and adds it to the layout; the object name is the handle by
// which it can be found from outside.
QPushButton* botao(QWidget* pai, QLayout* l, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // In a QDialog push buttons are auto-default, so without this Enter in a text box could press
    // one of them, for example the save.
    b->setAutoDefault(false);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    l->addWidget(b);
    return b;
}

} // namespace

// The delegated constructor has already prepared an inclusion for the selected client. This one
// prepares the form again for the employee handed over, so prepara must stand being called twice.
TfrmEmpregadoDemAlt::TfrmEmpregadoDemAlt(TDMBase& dm, const Chaves::Demitido& demitido, QWidget* parent)
    : TfrmEmpregadoDemAlt(dm, parent)
{
    // Without a client the inclusion already prepared for the selected client stays as it is.
    if (demitido.idCliente <= 0)
        return;
    // The code alone decides the mode: client 12 with code 57 changes employee 57, client 12 with
    // code 0 starts an inclusion for client 12.
    const auto modo = demitido.codigo > 0 ? DemAlt::Modo::Alteracao : DemAlt::Modo::Inclusao;
    // The dialog is not shown yet while its constructor runs, so the close waits for the event
    // loop. A failed prepara leaves no edit open, so done lets it through.
    if (!prepara(modo, demitido.idCliente, demitido.codigo, demitido.ficha))
        QTimer::singleShot(0, this, [this] { close(); });
}

TfrmEmpregadoDemAlt::TfrmEmpregadoDemAlt(TDMBase& dm, QWidget* parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmEmpregadoDemAlt"));
    setWindowTitle(DemAlt::titulo(m_modo));
    m_registro = new zk::data::DataSet(dm.dbTolvane(), this);
    // The columns read are the same list grava collects later, so a column added to
    // colunasGravadas is both loaded and saved. CODIGO and ID_CLIENTE come in addition, and both
    // are needed to find the row.
    m_registro->setSql(
        QStringLiteral("SELECT CODIGO, ID_CLIENTE, %1 FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E")
            .arg(DemAlt::colunasGravadas().join(QStringLiteral(", "))));
    m_binder = new zk::grid::FieldBinder(m_registro, this);
    // The registries list the employee's own client.
    escolheFuncao = [this] { return CadastroSetoresFuncoes::escolhe(Chaves::FuncoesCliente, m_idCliente, this); };
    // m_idCliente is read when the picker opens, not when it is assigned here, so the pickers
    // follow the client of the latest prepara.
    escolheSetor = [this] { return CadastroSetoresFuncoes::escolhe(Chaves::SetoresCliente, m_idCliente, this); };
    escolheCidade = [this](const QString& uf) { return TelasEmpresa::escolheCidade(m_dm, uf, this); };
    // The controls must exist before the signal is connected and before prepara runs, because both
    // lead to mostraEstado, which uses them without a null check.
    monta();
    connect(m_registro, &zk::data::DataSet::stateChanged, this, [this] { mostraEstado(); });
    // Until the opener hands over an employee: an inclusion for the selected client.
    prepara(DemAlt::Modo::Inclusao, m_dm.cliente().id(), 0, QString());
    Geral::CresceParaAsPaginas(this, pcManutencao);
    Geral::CriaFundo(this);
    mostraEstado();
}

TfrmEmpregadoDemAlt::~TfrmEmpregadoDemAlt() = default;

// Builds the pages once. Bound boxes name their column and are filled and read through m_binder;
// controls without a column have to be loaded and collected by hand. Nothing is read from the
// employee's row here, that is left to prepara.
void TfrmEmpregadoDemAlt::monta()
{
    auto& c = m_dm.dbTolvane();
    const QList<Option> estados = Option::texts(CadastrosClientes::estados());
    auto* v = new QVBoxLayout(this);
    pcModo = new QTabWidget(this);
    pcModo->setObjectName(QStringLiteral("pcModo"));
    pcManutencao = new QTabWidget;
    pcManutencao->setObjectName(QStringLiteral("pcManutencao"));
    pcModo->addTab(pcManutencao, DemAlt::tituloAba(m_modo));
    v->addWidget(pcModo, 1);

    // A described code of the employee's client: nothing for 0 or blank, no
    // description for a code the client does not have.
    const auto descreve = [this](const QString& coluna) {
        // Three answers are possible: an empty text when there is no code, nullopt when the client
        // lacks the code, otherwise the description. Text that is not a number converts to 0 and
        // so counts as no code.
        return [this, coluna](const QString& codigo) -> std::optional<QString> {
            auto& c = m_dm.dbTolvane();
            const int k = codigo.toInt();
            if (k <= 0)
                return QString();
            if (!E::codigoInexistente(c, coluna, m_idCliente, k).isEmpty())
                return std::nullopt;
            return coluna == u"CODIGO_FUNCAO" ? E::descFuncao(c, m_idCliente, k) : E::descSetor(c, m_idCliente, k);
        };
    };
    // Cities do not depend on the client, so only the id is looked up; blank, 0 or negative gives
    // an empty text without a query.
    const auto nomeCidade = [this](const QString& codigo) -> std::optional<QString> {
        const int id = codigo.toInt();
        if (id <= 0)
            return QString();
        return Enderecos::nomeCidade(m_dm.dbTolvane(), id);
    };
    // Turns a picker's result into box text: 35 becomes "35", while 0 or less, meaning nothing was
    // chosen, becomes an empty text.
    const auto codigo = [](int k) { return k > 0 ? QString::number(k) : QString(); };

    // Page "Principal".
    QWidget* P = Formulario::scrollPage(pcManutencao, QStringLiteral("Principal"), QStringLiteral("tsPrincipal"));
    Formulario f(*m_binder, P, c, QStringLiteral("EMPREGADO"), 2);
    dbeNome = f.text({ .name = "dbeNome", .column = "NOME", .label = "Nome", .letters = Case::Upper, .span = 2 });
    f.newRow();
    // The pick handler calls the escolheFuncao member at click time, so a function assigned to it
    // after the form is built is the one that runs.
    lkFuncao = f.lookup({ .name = "dbeFuncao", .column = "CODIGO_FUNCAO", .label = "Função", .length = 10, .span = 2 },
        { .button = "bFuncao",
            .description = "lFuncao",
            .describe = descreve(QStringLiteral("CODIGO_FUNCAO")),
            .pick = [this, codigo] { return codigo(escolheFuncao()); },
            .unknown = QStringLiteral("Função não cadastrada"),
            .rightArrowPicks = true });
    f.newRow();
    f.beginCell(QStringLiteral("Setor"), 2);
    lkSetor = f.lookup({ .name = "dbeSetor", .column = "CODIGO_SETOR", .length = 10 },
        { .button = "bSetor",
            .description = "lSetor",
            .describe = descreve(QStringLiteral("CODIGO_SETOR")),
            .pick = [this, codigo] { return codigo(escolheSetor()); },
            .unknown = QStringLiteral("Setor não cadastrado"),
            .rightArrowPicks = true });
    bSetorFormatacao = new QPushButton(QStringLiteral("PCMSO"), P);
    bSetorFormatacao->setObjectName(QStringLiteral("bSetorFormatacao"));
    bSetorFormatacao->setToolTip(QStringLiteral("Setors usados na formatação"));
    bSetorFormatacao->setAutoDefault(false);
    f.add(bSetorFormatacao, QString());
    f.endCell();
    f.newRow();
    f.beginCell(QStringLiteral("Data de Nascimento"));
    dbeDataNascimento = f.date({ .name = "dbeDataNascimento", .column = "DATA_NASCIMENTO" });
    lIdade = new QLabel(P);
    lIdade->setObjectName(QStringLiteral("lIdade"));
    f.add(lIdade, QString());
    f.endCell();
    dbcbSexo = f.options({ .name = "dbcbSexo", .column = "SEXO", .label = "Sexo" },
        { { QStringLiteral("Masculino"), QStringLiteral("M") }, { QStringLiteral("Feminino"), QStringLiteral("F") } });
    f.newRow();
    f.beginCell(QStringLiteral("Naturalidade =>"), 2);
    dbcbNaturalEstado
        = f.options({ .name = "dbcbNaturalEstado", .column = "NATURAL_ESTADO", .label = "Estado" }, estados);
    lkNaturalCidade
        = f.lookup({ .name = "dbeNaturalCidade", .column = "NATURAL_CIDADE", .label = "Cidade", .length = 10 },
            { .button = "bNaturalCidade",
                .description = "lNaturalCidade",
                .describe = nomeCidade,
                .pick =
                    [this, codigo] {
                        // The state now shown in the combo is passed to the picker. The combo and
                        // the chosen id then go to estadoDaCidade before the id is returned as
                        // text, so state and city are handled in one step.
                        const int id = escolheCidade(dbcbNaturalEstado->currentText());
                        Formulario::estadoDaCidade(m_dm.dbTolvane(), dbcbNaturalEstado, id);
                        return codigo(id);
                    },
                .unknown = QStringLiteral("Cidade de Naturalidade não cadastrada"),
                .rightArrowPicks = true });
    f.endCell();
    f.newRow();
    f.beginCell(QStringLiteral("RG"), 2);
    f.text({ .name = "dbeRG", .column = "RG", .length = 15 });
    f.text({ .name = "dbeOrgao", .column = "RG_ORGAO_EXPEDIDOR", .label = "Órgão Expedidor", .length = 10 });
    dbcbRGEstado = f.options({ .name = "dbcbRGEstado", .column = "RG_ESTADO", .label = "Estado" }, estados);
    f.endCell();
    f.newRow();
    dbeCPF = f.text({ .name = "dbeCPF", .column = "CPF", .label = "CPF", .mask = "999.999.999-99" });
    f.options({ .name = "dbcbEstadoCivil", .column = "ESTADO_CIVIL", .label = "Estado Civil" },
        { { QStringLiteral("Solteiro(a)"), QStringLiteral("1") }, { QStringLiteral("Casado(a)"), QStringLiteral("2") },
            { QStringLiteral("Viúvo(a)"), QStringLiteral("3") }, { QStringLiteral("Separado(a)"), QStringLiteral("4") },
            { QStringLiteral("Divorciado(a)"), QStringLiteral("5") },
            { QStringLiteral("União Estável"), QStringLiteral("6") } });
    f.newRow();
    f.text({ .name = "dbeMae", .column = "MAE", .label = "Mãe", .length = 80, .span = 2 });
    f.newRow();
    f.text({ .name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço", .length = 100, .span = 2 });
    f.newRow();
    f.text({ .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro", .length = 50 });
    f.beginCell(QStringLiteral("CEP"));
    f.text({ .name = "dbeCEP", .column = "CEP", .mask = "99999-999" });
    dbcbEstado = f.options({ .name = "dbcbEstado", .column = "ESTADO", .label = "Estado" }, estados);
    f.endCell();
    f.newRow();
    lkCidade = f.lookup({ .name = "dbeCidade", .column = "CIDADE", .label = "Cidade", .length = 10, .span = 2 },
        { .button = "bCidade",
            .description = "lCidade",
            .describe = nomeCidade,
            .pick =
                [this, codigo] {
                    // Same steps as for the birthplace, but with the state of the address; the two
                    // state combos must not be swapped.
                    const int id = escolheCidade(dbcbEstado->currentText());
                    Formulario::estadoDaCidade(m_dm.dbTolvane(), dbcbEstado, id);
                    return codigo(id);
                },
            .unknown = QStringLiteral("Cidade não cadastrada"),
            .rightArrowPicks = true });
    f.newRow();
    dbeDataAdmissao = f.date({ .name = "dbeDataAdmissao", .column = "DATA_ADMISSAO", .label = "Data de Admissão" });
    dbeDataDemissao = f.date({ .name = "dbeDataDemissao", .column = "DATA_DEMISSAO", .label = "Data de Demissão" });
    f.newRow();
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone", .length = 40 });
    // The client's name, or the walk-in client's label before the box of the
    // patient's own client: the caption stays when the box is hidden.
    f.beginCell(QString());
    f.add(new QLabel(QStringLiteral("Cliente:"), P), QString());
    lCliente = new QLabel(P);
    lCliente->setObjectName(QStringLiteral("lCliente"));
    f.add(lCliente, QString());
    dbeNomeCliente = f.text({ .name = "dbeNomeCliente", .column = "NOME_CLIENTE", .length = 40 });
    f.endCell();
    f.newRow();
    f.beginCell(QStringLiteral("Nº Pasta:"));
    lNrPasta = new QLabel(P);
    lNrPasta->setObjectName(QStringLiteral("lNrPasta"));
    // The folder number is bound to a label, so it follows the record but cannot be typed here.
    m_binder->bind(lNrPasta, QStringLiteral("NR_PASTA"));
    f.add(lNrPasta, QString());
    f.endCell();
    f.text({ .name = "dbeCodigoEspecial", .column = "CODIGO_ESPECIAL", .label = "Código Especial:", .length = 15 });

    // Page "Secundário".
    QWidget* S = Formulario::scrollPage(pcManutencao, QStringLiteral("Secundário"), QStringLiteral("tsSecundario"));
    Formulario s(*m_binder, S, c, QStringLiteral("EMPREGADO"), 2);
    dbeNIT = s.text({ .name = "dbeNIT", .column = "NIT", .label = "NIT", .length = 11, .digits = true });
    dbeGFIP = s.text({ .name = "dbeGFIP", .column = "GFIP", .label = "GFIP", .length = 2 });
    s.newRow();
    s.text({ .name = "dbeRevesamento", .column = "REVESAMENTO", .label = "Regime de Revesamento", .span = 2 });
    s.newRow();
    s.beginCell(QStringLiteral("CTPS"), 2);
    s.text({ .name = "dbeCTPS", .column = "CTPS", .length = 20 });
    s.text({ .name = "dbeSerie", .column = "CTPS_SERIE", .label = "Série", .length = 10 });
    dbcbCTPSEstado = s.options({ .name = "dbcbCTPSEstado", .column = "CTPS_ESTADO", .label = "Estado" }, estados);
    s.endCell();
    s.newRow();
    dbeBRPDH = s.text({ .name = "dbeBRPDH", .column = "BR_PDH", .label = "BR/PDH", .length = 20 });
    s.options({ .name = "dbcbEscolaridade", .column = "ESCOLARIDADE", .label = "Escolaridade" },
        { { QStringLiteral("Sem Instrução"), QStringLiteral("A") },
            { QStringLiteral("1º Grau Incompleto"), QStringLiteral("1") },
            { QStringLiteral("1º Grau Completo"), QStringLiteral("2") },
            { QStringLiteral("2º Grau Incompleto"), QStringLiteral("3") },
            { QStringLiteral("2º Grau Completo"), QStringLiteral("4") },
            { QStringLiteral("Nível Superior Incompleto"), QStringLiteral("5") },
            { QStringLiteral("Nível Superior Completo"), QStringLiteral("6") } });
    s.newRow();
    // Has no column, so the binder neither fills nor reads it: carregaPPP loads the items and
    // grava passes the chosen text to the save in the context.
    cbCliente = s.options({ .name = "cbCliente", .label = "Cliente locado para informação no PPP", .span = 2 }, {});
    s.newRow();
    s.beginCell(QStringLiteral("Foto"), 2);
    // The picture box works on the FOTO field of m_registro, so a picture opened or cleared is
    // part of the pending edit and is collected by grava with the other columns.
    foto = new CaixaImagem(
        *m_registro, QStringLiteral("FOTO"), QStringLiteral("Foto"), QStringLiteral("Abrindo imagem..."), S);
    foto->escolheArquivo = [](QWidget* pai) {
        return QFileDialog::getOpenFileName(
            pai, QString(), QString(), QStringLiteral("Arquivo de Imagem (*.jpg);;Bitmap do Windows (*.bmp)"));
    };
    s.add(foto, QString());
    bbZoom = new QPushButton(QStringLiteral("Zoom"), S);
    bbZoom->setObjectName(QStringLiteral("bbZoomFoto"));
    bbZoom->setAutoDefault(false);
    s.add(bbZoom, QString());
    s.endCell();

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bbGrava = botao(this, botoes, "bbGrava", QStringLiteral("&Grava"), QStringLiteral("Grava o registro atual"));
    bbCancela = botao(this, botoes, "bbCancela", QStringLiteral("&Cancela"), QStringLiteral("Cancela a edição atual"));
    bbFecha = botao(this, botoes, "bbFecha", QStringLiteral("Fechar"), QStringLiteral("Fecha"));
    v->addLayout(botoes);

    connect(bbGrava, &QPushButton::clicked, this, [this] { grava(); });
    connect(bbCancela, &QPushButton::clicked, this, &TfrmEmpregadoDemAlt::cancela);
    // Closing goes through done, which refuses it while the edit is open; bbCancela is the button
    // that drops the edit first.
    connect(bbFecha, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbZoom, &QPushButton::clicked, this, &TfrmEmpregadoDemAlt::zoom);
    connect(dbeDataNascimento, &QLineEdit::editingFinished, this, &TfrmEmpregadoDemAlt::mostraIdade);
    // The age has to follow the date also when the dataset value changes without the box finishing
    // an edit, so both signals lead to mostraIdade.
    connect(m_registro, &zk::data::DataSet::valueChanged, this, [this](const QString& campo) {
        if (campo == u"DATA_NASCIMENTO")
            mostraIdade();
    });
    // CPF is the one box checked on leaving, see eventFilter.
    dbeCPF->installEventFilter(this);
}

// Loads the form for one employee or a new one and may be called again on the same dialog. Returns
// false, after showing a message, when the employee is not found or the database fails; the record
// is then not in editing and the controls are not refreshed.
bool TfrmEmpregadoDemAlt::prepara(DemAlt::Modo modo, int idCliente, int codigo, const QString& ficha)
{
    m_modo = modo;
    m_idCliente = idCliente;
    // Stays 0 until grava succeeds, so a code from an earlier save cannot be taken for the result
    // of this one.
    m_codigoGravado = 0;
    setWindowTitle(DemAlt::titulo(modo));
    pcModo->setTabText(0, DemAlt::tituloAba(modo));
    pcManutencao->setCurrentIndex(0);
    auto& c = m_dm.dbTolvane();
    const bool inclusao = modo == DemAlt::Modo::Inclusao;
    try {
        // An edit may still be open, as after the constructor's own inclusion; it is dropped
        // before the query gets other parameters.
        m_registro->cancel();
        // Employee codes are positive here, so -1 opens the query without a row and the inclusion
        // starts from an empty set.
        m_registro->setParams({ { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), inclusao ? -1 : codigo } });
        m_registro->open();
        if (inclusao) {
            const QVariantMap novo = DemAlt::novoDemitido(c, idCliente, m_dm.sessao().IdEmpresaSel,
                m_dm.sessao().IdUsuarioSel, m_dm.Data_Atual.isValid() ? m_dm.Data_Atual : QDateTime::currentDateTime());
            m_registro->append();
            // Only defaults that are columns of the query and have a value are copied;
            // novoDemitido may return more, and null ones leave the field as append made it.
            for (auto it = novo.cbegin(); it != novo.cend(); ++it)
                if (m_registro->hasField(it.key()) && !it.value().isNull())
                    m_registro->setValue(it.key(), it.value());
            // An inclusion has no earlier values; leftovers of a previous change would otherwise
            // reach the save through the context and could fix the dismissal date.
            m_carregado.clear();
        } else {
            if (m_registro->isEmpty()) {
                Dialogos::erro(DemAlt::kListaVazia);
                return false;
            }
            // Keeps the values as they were before editing. grava passes them to the save and
            // takes the locked dismissal date from them.
            m_carregado = DemAlt::carrega(c, idCliente, codigo);
            m_registro->edit();
        }
    } catch (const zk::Error& e) {
        Dialogos::erro(e.message());
        return false;
    }
    // Read before the user can type, these are the codes the save receives as the old ones. In an
    // inclusion they are the defaults just set, or 0 where there is none.
    m_funcaoAntiga = m_registro->value(QStringLiteral("CODIGO_FUNCAO")).toInt();
    m_setorAntigo = m_registro->value(QStringLiteral("CODIGO_SETOR")).toInt();
    m_dataLivre = DemAlt::dataDemissaoEditavel(modo, ficha);
    m_binder->refresh();
    // The same code can mean another function or sector for another client, so the descriptions
    // are worked out again on every load.
    for (zk::grid::LookupBox* l : { lkFuncao, lkSetor, lkCidade, lkNaturalCidade })
        l->refresh(false);
    mostraIdade();
    carregaPPP();
    foto->mostra();

    bool avulso = false;
    QString razao;
    // The starting values, not a walk-in and an empty name, are what the lines below use if a
    // lookup fails before assigning them.
    Dialogos::protege([&] {
        avulso = E::ClienteSemContrato(c, idCliente);
        razao = Geral::RetornaRazaoCliente(c, idCliente).texto().trimmed();
    });
    // The walk-in client's employee names his client; any other shows it.
    zk::grid::FormBuilder::setFieldVisible(dbeNomeCliente, avulso);
    lCliente->setText(avulso ? m_dm.Cliente_Avulso_Particular : razao);
    bSetorFormatacao->setVisible(!avulso);
    // The state change signalled by append or edit came before m_dataLivre was set, so the date
    // box must be settled again here.
    mostraEstado();
    dbeNome->setFocus();
    return true;
}

// True between append or edit and the cancel that ends it. The save, the CPF check, the closing
// and the enabling of controls all depend on it.
bool TfrmEmpregadoDemAlt::editando() const
{
    return m_registro->state() == zk::data::DataSet::State::Insert
        || m_registro->state() == zk::data::DataSet::State::Edit;
}

void TfrmEmpregadoDemAlt::mostraEstado()
{
    const bool ed = editando();
    // bbFecha is left out on purpose of the list's effect: it stays enabled, and done answers with
    // the message about the pending edit.
    for (QWidget* w : std::initializer_list<QWidget*> {
             cbCliente, dbcbNaturalEstado, dbcbEstado, dbcbRGEstado, dbcbCTPSEstado, bbGrava, bbCancela, bbZoom })
        w->setEnabled(ed);
    foto->setEditavel(ed);
    // The date of a dismissal with its record stays as that record has it.
    const bool data = ed && m_dataLivre;
    dbeDataDemissao->setReadOnly(!data);
    // Read-only boxes still take the focus in Qt; NoFocus makes Tab and clicks pass over the
    // locked date.
    dbeDataDemissao->setFocusPolicy(data ? Qt::StrongFocus : Qt::NoFocus);
}

void TfrmEmpregadoDemAlt::mostraIdade()
{
    const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    // The field is read only when there is a current row, either the one being edited or a loaded
    // one; otherwise the null value becomes an invalid date for textoIdade.
    const QVariant n = m_registro->isOpen() && (editando() || !m_registro->isEmpty())
        ? m_registro->value(QStringLiteral("DATA_NASCIMENTO"))
        : QVariant();
    lIdade->setText(E::textoIdade(n.toDate(), hoje));
}

// Fills the combo with the client's list and selects the entry matching ID_CLIENTE_PPP. It must
// run after the record is loaded, because both the client and the stored id come from there.
void TfrmEmpregadoDemAlt::carregaPPP()
{
    Dialogos::protege([this] {
        // Clearing and refilling would otherwise signal index changes that no user made.
        const QSignalBlocker b(cbCliente);
        cbCliente->clear();
        const QStringList itens = E::clientesPPP(m_dm.dbTolvane(), m_idCliente);
        cbCliente->addItems(itens);
        cbCliente->setCurrentIndex(
            DemAlt::itemPPP(m_dm.dbTolvane(), itens, m_registro->value(QStringLiteral("ID_CLIENTE_PPP"))));
    });
}

void TfrmEmpregadoDemAlt::zoom()
{
    const QByteArray bytes = m_registro->value(QStringLiteral("FOTO")).toByteArray();
    if (bytes.isEmpty()) {
        Dialogos::erro(QStringLiteral("Favor selecionar uma foto"));
        return;
    }
    // The zoom screen shows the employee's stored picture; the one in the
    // edit (opened or cleared and not saved yet) is what this form shows.
    Telas::Abertura a;
    // The bytes are copied into the closure, so the picture does not depend on the record once the
    // zoom screen is being prepared.
    a.prepara = [bytes](QWidget* w) {
        auto* z = qobject_cast<TfrmEmpregadosCadFotoZoom*>(w);
        QImage img;
        // If the screen is of another type or the bytes are not a readable image, the zoom keeps
        // whatever it shows by itself.
        if (!z || !img.loadFromData(bytes))
            return;
        // Fits the picture inside the label without distortion: 800 x 600 in a label of 400 x 400
        // becomes 400 x 300.
        z->FotoEmpregado->setPixmap(
            QPixmap::fromImage(img).scaled(z->FotoEmpregado->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        z->FotoEmpregado->show();
    };
    Telas::abre(Chaves::FotoAmpliada, m_registro->value(QStringLiteral("CODIGO")).toInt(), this, a);
}

// Shows the CPF message, if there is one, and tells whether the user must stay on the box. A
// message without retemFoco is shown and still returns false, so leaving the box or saving goes
// on.
bool TfrmEmpregadoDemAlt::recusaCPF()
{
    const E::ChecagemCampo ch = DemAlt::checaCPF(dbeCPF->text());
    if (ch.mensagem.isEmpty())
        return false;
    Dialogos::erro(ch.mensagem);
    return ch.retemFoco;
}

// Checks the CPF when the focus leaves its box during an edit. The event is never swallowed: it
// goes on to the base class, so the box still finishes its own handling.
bool TfrmEmpregadoDemAlt::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == dbeCPF && e->type() == QEvent::FocusOut && editando() && !m_checandoCPF) {
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(e)->reason();
        // The save checks the CPF itself; another window taking the focus is no exit.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason
            && QApplication::focusWidget() != bbGrava && QApplication::focusWidget() != bbCancela) {
            // Stays set while the message is open and until the focus is back, so focus changes
            // caused by the check do not start it again.
            m_checandoCPF = true;
            // Qt is still moving the focus while this event is handled, so the return to the box
            // waits for the event loop. The box is the timer's context, so nothing runs if it is
            // destroyed meanwhile.
            if (recusaCPF())
                QTimer::singleShot(0, dbeCPF, [this] {
                    // The focus may have gone to the other page, and a box on a hidden page cannot
                    // show it, so the first page comes forward before setFocus.
                    pcManutencao->setCurrentIndex(0);
                    dbeCPF->setFocus();
                    m_checandoCPF = false;
                });
            else
                m_checandoCPF = false;
        }
    }
    return QDialog::eventFilter(alvo, e);
}

// Finds the control for a column named by a validation error. Function and sector are answered
// with the code box of their lookup, the rest by the binder.
QWidget* TfrmEmpregadoDemAlt::campo(const QString& coluna) const
{
    if (coluna == u"CODIGO_FUNCAO")
        return lkFuncao->code();
    if (coluna == u"CODIGO_SETOR")
        return lkSetor->code();
    return m_binder->widget(coluna);
}

// Checks, collects and saves the edit, and closes the dialog on success. Each failure returns
// false with the edit still open, so nothing typed is lost.
bool TfrmEmpregadoDemAlt::grava()
{
    if (!editando())
        return false;
    // Brings forward the page that holds the control before focusing it, since the error may be on
    // the page not shown. A null control leaves page and focus alone.
    const auto foca = [this](QWidget* w) {
        if (!w)
            return;
        for (int i = 0; i < pcManutencao->count(); ++i)
            if (pcManutencao->widget(i)->isAncestorOf(w))
                pcManutencao->setCurrentIndex(i);
        w->setFocus();
    };
    // A CPF of the wrong length is an invalid CPF, not half a value.
    if (recusaCPF()) {
        foca(dbeCPF);
        return false;
    }
    // Text that is no valid date must stop the save here, because the map below is filled from the
    // dataset and not from the text in the boxes.
    if (QWidget* w = m_binder->invalidWidget()) {
        Dialogos::erro(m_binder->label(m_binder->fieldOf(w)) + QStringLiteral(": data inválida."));
        foca(w);
        return false;
    }
    QVariantMap v;
    for (const QString& c : DemAlt::colunasGravadas())
        v.insert(c, m_registro->value(c));
    // Needed separately, as the query also lists CODIGO apart from the saved columns.
    v.insert(QStringLiteral("CODIGO"), m_registro->value(QStringLiteral("CODIGO")));
    // A dismissal with its record keeps its date, whatever the box holds.
    if (!m_dataLivre && m_carregado.contains(QStringLiteral("DATA_DEMISSAO")))
        v.insert(QStringLiteral("DATA_DEMISSAO"), m_carregado.value(QStringLiteral("DATA_DEMISSAO")));
    DemAlt::Contexto ctx;
    ctx.modo = m_modo;
    ctx.idClienteSel = m_idCliente;
    ctx.funcaoAntiga = m_funcaoAntiga;
    ctx.setorAntigo = m_setorAntigo;
    ctx.clientePPP = cbCliente->currentText();
    ctx.carregado = m_carregado;
    DemAlt::Resultado r;
    Geral::Aguarde(QStringLiteral("Processando..."));
    try {
        // Validation comes before salva, so a value refused here has caused no write.
        DemAlt::valida(v);
        Geral::Aguarde(QStringLiteral("Gravando..."));
        r = DemAlt::salva(m_dm.dbTolvane(), v, ctx);
    } catch (const zk::ValidationError& e) {
        // The wait notice is ended before the message box opens; each way out of the save, success
        // included, has to do the same.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message(), e.title().isEmpty() ? kTituloErro : e.title());
        // An error without a field moves no focus; with one, the user lands on the control to
        // correct.
        foca(e.field().isEmpty() ? nullptr : campo(e.field()));
        return false;
    } catch (const zk::ConflictError& e) {
        // Caught apart from the general error below, so the user reads the conflict's own message
        // instead of the fixed text.
        Geral::Aguarde(QString());
        Dialogos::erro(e.message());
        return false;
    } catch (const zk::Error&) {
        // Nothing of the save stayed: the edit is still there to try again.
        Geral::Aguarde(QString());
        Dialogos::erro(DemAlt::kErroGravacao);
        bbGrava->setFocus();
        return false;
    }
    Geral::Aguarde(QString());
    // Set before accept, so the code is already there when the dialog reports its result.
    m_codigoGravado = r.codigo;
    // The row was written by salva, not by the dataset. The edit is dropped so that done accepts
    // the closing, and dropping it loses nothing.
    m_registro->cancel();
    accept();
    return true;
}

void TfrmEmpregadoDemAlt::cancela()
{
    // Must come before reject: with the edit open, done would show its message and keep the
    // dialog.
    m_registro->cancel();
    reject();
}

// Accept, reject, Esc and the window's close button all pass through here in a QDialog, so this
// one check covers them. While editing, the message is shown and the dialog stays open.
void TfrmEmpregadoDemAlt::done(int r)
{
    if (editando()) {
        Dialogos::erro(DemAlt::kEdicaoPendente);
        dbeNome->setFocus();
        return;
    }
    QDialog::done(r);
}
