/*
 * Maintains the register of professionals: search and list, a three-tab form, the signature
 * picture, and own rules for changing and deleting. The constructor configures the base screen and
 * builds three forms that share one binder and one record of MEDICO. The weekday boxes and the
 * signature are not bound fields: aoCarregarRegistro fills them from the record, antesDeGravar
 * writes the days back, and the signature's buttons write to the record at once. The rules
 * themselves come from MedicosRegras; this screen calls them, shows their messages and moves the
 * focus.
 */
#include "catalogues/screens/MedicosCad.h"

#include "admin/screens/TelasEmpresa.h"
#include "catalogues/MedicosRegras.h"
#include "catalogues/screens/RelMedicos.h"
#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/GeralDocumentos.h"
#include "core/screens/Formulario.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FieldBinder.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

namespace P = RegistryPesquisa;

namespace {
// Position of "Qualificação" in p.itens, counted from 0. It must follow any reordering of the
// search items, or the filter lock would act on another column.
constexpr int kItemQualificacao = 2;
}
namespace R = MedicosRegras;

namespace {
// These four tables run in parallel, Monday to Saturday, and are read with the index of m_dias. An
// entry has to keep its place in all of them, and the same order is used for R::Semana.
const char* const kDias[] = { "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado" };
const char* const kNomes[] = { "cbSegunda", "cbTerca", "cbQuarta", "cbQuinta", "cbSexta", "cbSabado" };
const char* const kSufixos[] = { "SEG", "TER", "QUA", "QUI", "SEX", "SAB" };
const char* const kAtendimento[] = { "ATENDIMENTO_SEGUNDA", "ATENDIMENTO_TERCA", "ATENDIMENTO_QUARTA",
    "ATENDIMENTO_QUINTA", "ATENDIMENTO_SEXTA", "ATENDIMENTO_SABADO" };
} // namespace

// configura comes before everything that uses the search boxes, the binder or the maintenance
// area; the three forms and the signals follow, and the state is set at the very end.
TfrmMedicosCad::TfrmMedicosCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Profissionais");
    p.lista.tabela = QStringLiteral("MEDICO");
    p.lista.chave = { QStringLiteral("ID_MEDICO") };
    p.gerador = QStringLiteral("CODIGO_MEDICO");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_MEDICO"), P::Comparacao::MaiusculaColacao, true },
        { QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao },
        // A text blob: searched anywhere, listed by name.
        { QStringLiteral("Qualificação"), QStringLiteral("QUALIFICACAO"), P::Comparacao::TextoLongo, false, {},
            QStringLiteral("NOME") } };
    p.itemInicial = 1;
    p.vazioListaTudo = true;
    // The list shows the category's description instead of the stored code; the conversion is for
    // display and leaves the row's TIPO value as it is.
    p.colunas = { { QStringLiteral("ID_MEDICO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft, 380 },
        { QStringLiteral("TIPO"), QStringLiteral("Tipo"),
            [](const QVariant& v) { return R::descricaoTipo(v.toString()); }, Qt::AlignLeft, 220 } };
    // A function and not a value, so the user's right is read from the session when the screen
    // asks for it.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifProfissionais; };
    p.navegador = true;
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Profissionais");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE PROFISSIONAIS");
    p.colunasRelatorio = { { QStringLiteral("ID_MEDICO"), QStringLiteral("Código") },
        { QStringLiteral("NOME"), QStringLiteral("Nome") },
        { QStringLiteral("TELEFONE"), QStringLiteral("Telefone(s)") },
        { QStringLiteral("QUALIFICACAO"), QStringLiteral("Qualificação") } };
    // The listings' own window: the rows shown here, or by city.
    p.impressaoPropria = [this] {
        // The print window gets two functions, one that builds this screen's list and one that
        // prints a list. They capture this, which is sound because exec is modal and r ends with
        // the block.
        TfrmRelMedicos r(
            m_dm, [this] { return montaImpressao(); }, [this](const ListaImpressao& l) { imprimeLista(l); }, this);
        r.exec();
    };
    // Keeps the id together with a flag from respPPRAValido, worked out from the row's category,
    // so the caller can tell whether the professional may answer for the PPRA without another
    // query.
    p.selecao = [this](const QVariantMap& l) {
        m_escolhido = Chaves::Profissional { l.value(QStringLiteral("ID_MEDICO")).toInt(),
            R::respPPRAValido(l.value(QStringLiteral("TIPO")).toString()) };
    };
    // The delete has its own order: the reserved row, the question, then the
    // usage checks, all before anything is written.
    p.eliminacaoPropria = [this] { eliminaProfissional(); };
    configura(std::move(p));

    // "Qualificação" searches only with the filter, anywhere: both boxes are
    // ticked and "Sim" locked while it is the column.
    auto* sim = findChild<QCheckBox*>(QStringLiteral("cbForma"));
    // Both boxes are used below without a null check, so configura must have created them under
    // exactly these names.
    auto* qualquer = findChild<QCheckBox*>(QStringLiteral("cbQualquer"));
    // The boxes' focus as it was before the column changed: the pattern's
    // own reaction to the change puts the focus in the search text first.
    auto focoNasCaixas = std::make_shared<bool>(false);
    // Watches the focus of the whole application. Entering one of the two boxes sets the flag,
    // moving on to the search text leaves it set, and any other widget, or none, clears it. So
    // box, then search text still counts as coming from the box, while box, then another field
    // does not. Both functions share the flag through the pointer.
    connect(qApp, &QApplication::focusChanged, this, [=, this](QWidget*, QWidget* agora) {
        if (agora == sim || agora == qualquer)
            *focoNasCaixas = true;
        else if (agora != mePesquisa())
            *focoNasCaixas = false;
    });
    connect(cbPesquisa(), &QComboBox::currentIndexChanged, this, [sim, qualquer, focoNasCaixas](int item) {
        const bool qualificacao = item == kItemQualificacao;
        if (qualificacao) {
            // The flag and the present focus are read before the boxes are ticked, and the flag is
            // cleared so that one visit to a box gives at most one message. The ticks are set in
            // any case; the message appears only if the user was at the boxes.
            const bool foco = *focoNasCaixas || sim->hasFocus() || qualquer->hasFocus();
            *focoNasCaixas = false;
            sim->setChecked(true);
            qualquer->setChecked(true);
            if (foco)
                Dialogos::erro(
                    QStringLiteral("O campo QUALIFICAÇÃO não permite consulta sem filtro em qualquer posição."));
        }
        // Leaving the column unlocks the box again but keeps both ticks as they are.
        sim->setEnabled(!qualificacao);
    });
    // Digits make that professional current, whatever the column.
    connect(mePesquisa(), &QLineEdit::textChanged, this, [this](const QString& texto) {
        // Only plain digits pass. "12" does; "+5" converts to a number but fails the digit test,
        // as does "12 " with its blank, because that test looks at the untrimmed text. A number
        // too large for int fails the conversion. During editing nothing happens, so the current
        // record is not moved.
        bool numero = false;
        const int id = texto.trimmed().toInt(&numero);
        if (!numero || editando() || texto.trimmed().isEmpty()
            || !std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); }))
            return;
        // The list is reloaded before the search for the id, so that the row number found belongs
        // to the rows now shown. If no row has the id, the current row stays.
        recarrega();
        const int linha
            = lista().find([&](int r) { return lista().value(r, QStringLiteral("ID_MEDICO")).toInt() == id; });
        if (linha >= 0)
            grade()->setCurrentRow(linha);
    });

    using zk::grid::Case;
    using zk::grid::Option;
    // The pages of this tab widget are filled by three form builders, f, a and t. They use the
    // same binder, so all their fields belong to one record and are saved together.
    auto* abas = new QTabWidget(areaManutencao());
    abas->setObjectName(QStringLiteral("pcDados"));
    areaManutencao()->layout()->addWidget(abas);

    // Main data.
    Formulario f(binder(),
        zk::grid::FormBuilder::scrollPage(
            abas, QStringLiteral("Dados Principais"), QStringLiteral("tsDadosPrincipais")),
        conexao(), QStringLiteral("MEDICO"), 2);
    dbeNome = f.text({ .name = "dbeNome", .column = "NOME", .label = "Nome", .letters = Case::Upper, .span = 2 });
    QList<Option> categorias;
    // Each option pairs the text shown with the stored code. mostraCamposDaCategoria reads that
    // code back through currentData, not the text.
    for (const auto& c : R::categorias())
        categorias.push_back({ c.texto, c.codigo });
    rgTipo = f.options({ .name = "rgTipo", .column = "TIPO", .label = "Categoria" }, categorias);
    dbeTituloAso = f.text(
        { .name = "dbeTituloAso", .column = "TITULO_MOSTRAR_ASO", .label = "Título a ser mostrado no aso/PCMSO" });
    dbeCargoFatura = f.text({ .name = "dbeCargoFatura",
        .column = "CARGO_MOSTRAR_FATURA",
        .label = "Cargo do Responsável pelo Financeiro\na ser mostrado no faturramento",
        .span = 2 });
    cbConselho = f.options({ .name = "cbConselho", .column = "RESPREG_IDEOC", .label = "Órgão de Classe" },
        { { QStringLiteral("Conselho Regional de Medicina (CRM)"), R::kConselhoCRM },
            { QStringLiteral("Conselho Regional de Engenharia e Agronomia (CREA)"), R::kConselhoCREA },
            { QStringLiteral("Outros"), R::kConselhoOutros } });
    dbeDescConselho = f.text({ .name = "dbeDescConselho", .column = "RESPREG_DSCOC", .label = "Descrição" });
    dbeNumeroConselho = f.text({ .name = "dbeNumeroConselho",
        .column = "RESPREG_NROC",
        .label = "Número de inscrição no Órgão de Classe",
        .length = 8,
        .digits = true });
    cbUFConselho = f.options({ .name = "cbUFConselho", .column = "RESPREG_UFOC", .label = "UF do Órgão de Classe" },
        Option::texts(Enderecos::estados()));
    dbeCPF = f.text({ .name = "dbeCPF", .column = "RESPREG_CPFRESP", .label = "CPF", .length = 11, .digits = true });
    dbeNIT = f.text({ .name = "dbeNIT", .column = "NIT", .label = "NIT" });
    f.text({ .name = "dbeRegMTB", .column = "REG_MTB", .label = "Registro MTb" });
    f.newRow();
    f.endereco({ .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro = { .name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço", .span = 2 },
        .bairro = { .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro" },
        .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade", .span = 2 },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .escolheCidade =
            [this](const QString& uf) {
                // An id above 0 is a chosen city and goes back as text, 15 as "15". Zero or less
                // gives an empty string, which stands for no choice.
                const int id = TelasEmpresa::escolheCidade(m_dm, uf, this);
                return id > 0 ? QString::number(id) : QString();
            },
        .setaDireitaEscolheCidade = true });
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone" });
    f.text({ .name = "dbeTelefone2", .column = "TELEFONE2", .label = "Telefone 2" });
    f.text({ .name = "dbeEmail", .column = "E_MAIL", .label = "E-mail", .letters = Case::Lower });
    f.text({ .name = "dbeHomePage", .column = "HOME_PAGE", .label = "Home Page", .letters = Case::Lower });
    f.newRow();
    f.check({ .name = "dbcbInativo", .column = "INATIVO", .label = "Inativo" });
    f.check({ .name = "dbcbConvenio",
        .column = "MEDICO_CONVENIO",
        .label = "Colocar este profissional (médico ou médico do trabalho) no controle de convênios.",
        .span = 2 });
    f.check({ .name = "dbcbNaoExaminador",
        .column = "NAO_E_MEDICO_EXAMINADOR",
        .label = "Não é médico examinador do ASO.",
        .span = 2 });
    f.check({ .name = "dbcbListagemPCMSO",
        .column = "MOSTRAR_LISTAGEM_PCMSO",
        .label = "Não mostrar esse profissional na listagem de médicos examinadores do PCMSO.",
        .span = 2 });

    // Signature for the programme documents.
    auto* assinatura = new QWidget;
    auto* la = new QHBoxLayout(assinatura);
    la->setContentsMargins(0, 0, 0, 0);
    imgAssinatura = new QLabel(assinatura);
    imgAssinatura->setObjectName(QStringLiteral("imgAssinatura"));
    imgAssinatura->setFixedSize(240, 80);
    // The picture is stretched to the fixed 240 by 80 pixels without keeping its proportions; the
    // stored bytes are not affected.
    imgAssinatura->setScaledContents(true);
    imgAssinatura->setFrameShape(QFrame::Box);
    bbAbreAssinatura = new QPushButton(QStringLiteral("Abre"), assinatura);
    bbAbreAssinatura->setObjectName(QStringLiteral("bbAbreAssinatura"));
    bbLimpaAssinatura = new QPushButton(QStringLiteral("Limpa"), assinatura);
    bbLimpaAssinatura->setObjectName(QStringLiteral("bbLimpaAssinatura"));
    la->addWidget(imgAssinatura);
    la->addWidget(bbAbreAssinatura);
    la->addWidget(bbLimpaAssinatura);
    la->addStretch();
    f.add(assinatura, QStringLiteral("Assinatura para o PCMSO/PPRA"), 2);

    // Attendance.
    Formulario a(binder(),
        zk::grid::FormBuilder::scrollPage(abas, QStringLiteral("Atendimento"), QStringLiteral("tsAtendimento")),
        conexao(), QStringLiteral("MEDICO"), 3);
    // The empty first option lets a day have no shift. The others store one letter, for example
    // "T" for the afternoon.
    const QList<Option> turnos { { QString(), QString() }, { QStringLiteral("Manha"), QStringLiteral("M") },
        { QStringLiteral("Tarde"), QStringLiteral("T") }, { QStringLiteral("Integral"), QStringLiteral("I") } };
    // One pass builds the fields of one day. For i = 0 these are the box cbSegunda, the option
    // cbTurnoSEG on column TURNO_SEG and the text dbeAtendimentoSEG on ATENDIMENTO_SEGUNDA. The
    // suffix is part of a column name, so changing it changes what is read and saved.
    for (size_t i = 0; i < m_dias.size(); ++i) {
        m_dias[i] = new QCheckBox(QString::fromUtf8(kDias[i]));
        m_dias[i]->setObjectName(QString::fromLatin1(kNomes[i]));
        // The day's box is added without a column. All days together are kept in
        // DIAS_DA_SEMANA_QUE_ATENDE, which the load and save hooks convert.
        a.add(m_dias[i], QString());
        const QByteArray turno = QByteArray("TURNO_") + kSufixos[i];
        const QByteArray nomeTurno = QByteArray("cbTurno") + kSufixos[i];
        a.options(
            { .name = QString::fromLatin1(nomeTurno), .column = QString::fromLatin1(turno), .label = "Turno" }, turnos);
        const QByteArray nome = QByteArray("dbeAtendimento") + kSufixos[i];
        a.text({ .name = QString::fromLatin1(nome),
            .column = QString::fromLatin1(kAtendimento[i]),
            .label = "Horários",
            .letters = Case::Upper });
    }
    a.number(
        { .name = "dbeIntervalo", .column = "AGENDAMENTO_INTERVALO", .label = "Intervalo (minutos)", .length = 4 });

    // Texts.
    Formulario t(binder(),
        zk::grid::FormBuilder::scrollPage(
            abas, QStringLiteral("Qualificação e Observações"), QStringLiteral("tsTextos")),
        conexao(), QStringLiteral("MEDICO"), 1);
    t.memo({ .name = "dbmQualificacao", .column = "QUALIFICACAO", .label = "Qualificação" }, 6);
    t.memo({ .name = "dbmObs", .column = "OBS", .label = "Observações" }, 6);

    // The category and the professional body both decide which extra fields are seen, so a change
    // of either runs the same method.
    connect(rgTipo, &QComboBox::currentIndexChanged, this, [this] { mostraCamposDaCategoria(); });
    connect(cbConselho, &QComboBox::currentIndexChanged, this, [this] { mostraCamposDaCategoria(); });
    // The number is checked first and the result passed on; checaDocumento decides whether it
    // matters, so an empty field or a screen not in editing brings no message.
    connect(dbeCPF, &QLineEdit::editingFinished, this,
        [this] { checaDocumento(dbeCPF, Geral::CPF(dbeCPF->text()), QStringLiteral("CPF inválido")); });
    connect(dbeNIT, &QLineEdit::editingFinished, this,
        [this] { checaDocumento(dbeNIT, Geral::vpis(dbeNIT->text()), QStringLiteral("NIT inválido")); });
    connect(bbAbreAssinatura, &QPushButton::clicked, this, [this] {
        const QString arquivo
            = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Arquivo de Imagem (*.jpg)"));
        if (!arquivo.isEmpty())
            carregaAssinatura(arquivo);
    });
    connect(bbLimpaAssinatura, &QPushButton::clicked, this, &TfrmMedicosCad::limpaAssinatura);
    // Must be the last step: it locks the day boxes and signature buttons and loads the unbound
    // widgets, all of which have to exist by now.
    aoMudarEstado(false);
}

QWidget* TfrmMedicosCad::primeiroCampo() const
{
    return dbeNome;
}

// Shared by CPF and NIT. Nothing is reported outside editing, for a blank field or for a valid
// number, so both documents remain optional at this point.
void TfrmMedicosCad::checaDocumento(QLineEdit* campo, bool valido, const QString& mensagem)
{
    // Reported on leaving the field; the edit goes on.
    if (!editando() || campo->text().trimmed().isEmpty() || valido)
        return;
    Dialogos::erro(mensagem);
    campo->setFocus();
}

// Shows the ASO title for category "M", the invoice title for "I", and the free description when
// the professional body is "Outros". Hiding a field does not clear its value; any such change of
// the data is left to the save's rules.
void TfrmMedicosCad::mostraCamposDaCategoria()
{
    const QString tipo = rgTipo->currentData().toString();
    zk::grid::FormBuilder::setFieldVisible(dbeTituloAso, tipo == QLatin1String("M"));
    zk::grid::FormBuilder::setFieldVisible(dbeCargoFatura, tipo == QLatin1String("I"));
    zk::grid::FormBuilder::setFieldVisible(dbeDescConselho, cbConselho->currentData().toString() == R::kConselhoOutros);
}

// Draws the signature held in the record, saved or not. It is called after a load and after a new
// file, so what is seen follows the record.
void TfrmMedicosCad::mostraAssinatura()
{
    // An empty record outside editing means there is no row to show. During editing the value is
    // read even then, since a new row may already have a picture.
    const QByteArray bytes = registro().isEmpty() && !editando()
        ? QByteArray()
        : registro().value(QStringLiteral("IMG_ASSINATURA")).toByteArray();
    QPixmap px;
    // Bytes that cannot be read as a picture are treated like none: the box is empty and stays
    // visible during editing, to show where the signature goes, and is hidden otherwise.
    if (!bytes.isEmpty() && px.loadFromData(bytes)) {
        imgAssinatura->setPixmap(px);
        imgAssinatura->show();
    } else {
        imgAssinatura->clear();
        imgAssinatura->setVisible(editando());
    }
}

// Fills what the binder does not: the day boxes from the stored string, the category's fields and
// the signature. With no record the rules get an empty string, so the previous professional's days
// do not stay ticked.
void TfrmMedicosCad::aoCarregarRegistro()
{
    const R::Semana s = R::diasMarcados(
        registro().isEmpty() ? QString() : registro().value(QStringLiteral("DIAS_DA_SEMANA_QUE_ATENDE")).toString());
    for (size_t i = 0; i < m_dias.size(); ++i)
        m_dias[i]->setChecked(s[i]);
    mostraCamposDaCategoria();
    mostraAssinatura();
}

// Opens the unbound widgets for editing or locks them. When editing ends everything is loaded
// again from the record, which throws away ticks that were changed and then cancelled.
void TfrmMedicosCad::aoMudarEstado(bool editando)
{
    for (QCheckBox* c : m_dias)
        c->setEnabled(editando);
    bbAbreAssinatura->setEnabled(editando);
    bbLimpaAssinatura->setEnabled(editando);
    if (!editando)
        aoCarregarRegistro();
}

// Runs when a change begins. A reserved row, or a failure while finding that out, cancels the
// edit; the refusal message is shown just for the reserved row.
void TfrmMedicosCad::aoAlterar()
{
    bool recusa = false;
    if (!protege([&] { recusa = R::reservado(conexao(), registro().value(QStringLiteral("ID_MEDICO")).toInt()); })
        || recusa) {
        registro().cancel();
        if (recusa)
            Dialogos::erro(QStringLiteral("Este registro não pode ser alterado."));
        return;
    }
    // The rules return columns with new values. They are written to the record behind the fields'
    // back, so the binder has to be refreshed or the form would still show the old ones.
    const QVariantMap a = R::ajustesDaAlteracao(valoresDoRegistro());
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        registro().setValue(it.key(), it.value());
    binder().refresh();
}

// Tab 1 is the maintenance form, whose unbound widgets are filled again when it is opened.
void TfrmMedicosCad::aoMudarAba(int aba)
{
    if (aba == 1)
        aoCarregarRegistro();
}

// Does nothing while a row is being edited, with an empty list or without a current row. The id is
// taken once, before the question, and used for all checks and the delete, so they concern the
// same professional.
void TfrmMedicosCad::eliminaProfissional()
{
    const int linha = linhaAtual();
    if (editando() || lista().rowCount() == 0 || linha < 0)
        return;
    const int id = lista().value(linha, QStringLiteral("ID_MEDICO")).toInt();
    bool reservadoAqui = false;
    // If the check itself fails, the method ends here: without knowing whether the row is
    // reserved, the question is not asked.
    if (!protege([&] { reservadoAqui = R::reservado(conexao(), id); }))
        return;
    if (reservadoAqui) {
        Dialogos::erro(QStringLiteral("Este registro não pode ser eliminado."));
        return;
    }
    using Dialogos::Botao;
    if (Dialogos::pergunta(QStringLiteral("Cuidado"), QStringLiteral("Confirma Eliminação de Registro?"),
            Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Sim)
        != Botao::Sim)
        return;
    const QString naoProcessada = QStringLiteral("Eliminação não processada.");
    // Empty means that nothing stands in the way. It is declared outside the try so that the
    // reason can be shown after it.
    std::optional<R::Impedimento> impedimento;
    try {
        // The delete is reached only when the check ran and found no impediment. An error from
        // either call ends with the same general message, and the list is not reloaded.
        impedimento = R::impedimentoEliminacao(conexao(), id);
        if (!impedimento)
            R::eliminaMedico(conexao(), id);
    } catch (const zk::Error&) {
        Dialogos::erro(naoProcessada);
        return;
    }
    // The specific reason is shown first; some impediments also ask, through their flag, for the
    // general message after it. The row remains.
    if (impedimento) {
        Dialogos::erro(impedimento->mensagem);
        if (impedimento->naoProcessada)
            Dialogos::erro(naoProcessada);
        focaPrimeiroCampo();
        return;
    }
    // After the delete the list is read again, so the removed professional disappears from it.
    recarrega();
    focaPrimeiroCampo();
}

// Checks the record's values as a whole. A broken rule names its column, and the binder finds the
// widget to focus; a column with no widget leads to the name field.
bool TfrmMedicosCad::validaGravacao()
{
    return validaPelasRegras([this] { R::validaMedico(valoresDoRegistro()); },
        [this](const QString& campo) -> QWidget* {
            QWidget* w = binder().widget(campo);
            return w ? w : dbeNome;
        });
}

// Puts into the record what the bound fields do not supply. The day string is set first, so that
// the rules' adjustments are worked out on values read after it and are the last to be written.
void TfrmMedicosCad::antesDeGravar()
{
    R::Semana s {};
    for (size_t i = 0; i < m_dias.size(); ++i)
        s[i] = m_dias[i]->isChecked();
    registro().setValue(QStringLiteral("DIAS_DA_SEMANA_QUE_ATENDE"), R::diasDaSemana(s));
    const QVariantMap a = R::ajustesDaGravacao(valoresDoRegistro());
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        registro().setValue(it.key(), it.value());
}

// Loads a picture file as the new signature, during editing only. It returns true once the record
// has the bytes; on a refusal or an unreadable file the signature stays as it was. Nothing reaches
// the database before the row is saved.
bool TfrmMedicosCad::carregaAssinatura(const QString& arquivo)
{
    if (!editando())
        return false;
    Geral::Aguarde(QStringLiteral("Abrindo imagem da assinatura..."));
    QFile f(arquivo);
    QByteArray bytes;
    QPixmap px;
    // The order of the tests matters: the file must open before it is read, and the bytes must be
    // there before they are decoded. px serves just to prove that they form a picture.
    const bool ok = f.open(QIODevice::ReadOnly) && !(bytes = f.readAll()).isEmpty() && px.loadFromData(bytes);
    // An empty text ends the waiting notice, and this comes before the error dialog so that the
    // notice does not stay up behind it.
    Geral::Aguarde(QString());
    if (!ok) {
        Dialogos::erro(QStringLiteral("Erro ao tentar ler arquivo de imagem"));
        return false;
    }
    // The file's own bytes are stored, not the decoded picture, so nothing is lost by encoding it
    // again.
    registro().setValue(QStringLiteral("IMG_ASSINATURA"), bytes);
    mostraAssinatura();
    return true;
}

// Removes the signature from the record during editing and empties the label. Cancelling the edit
// brings the picture back, because aoMudarEstado loads it again from the record.
void TfrmMedicosCad::limpaAssinatura()
{
    if (!editando())
        return;
    Geral::Aguarde(QStringLiteral("Limpando imagem..."));
    // A null value that still has the byte array type, so the column is emptied and not given a
    // picture of zero bytes. Reading it with toByteArray gives an empty array, which
    // mostraAssinatura takes as no signature.
    registro().setValue(QStringLiteral("IMG_ASSINATURA"), QVariant(QMetaType(QMetaType::QByteArray)));
    Geral::Aguarde(QString());
    imgAssinatura->clear();
    imgAssinatura->hide();
}
