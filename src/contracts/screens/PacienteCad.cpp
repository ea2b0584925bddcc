/*
 * Sets up the patient screen over the generic registry screen: a parameter block describes the
 * table, search, list and the save and delete rules, and a bound form holds the record's columns.
 * The base calls the hooks as its state changes, and these recompute what no column holds: the
 * city names, the age and which buttons are enabled. Starting an insert or an edit fixes the
 * earlier values in m_anterior, which the save rule and the duplicate-name check read later. A
 * save leaves the patient's id in m_salvo, from which aposGravar opens the attendances before it
 * zeroes the id and resets the search.
 */
#include "contracts/screens/PacienteCad.h"

#include "contracts/ClientesAvulsos.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Enderecos.h"
#include "core/GeralDocumentos.h"
#include "core/screens/Formulario.h"
#include "core/screens/Telas.h"
#include "core/screens/chaves/ChavesContratos.h"
#include "platform/common/Error.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"
#include "platform/grid/PagedQueryModel.h"
#include "registry/clients/ParceirasRegras.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Pa = Pacientes;
namespace P = RegistryPesquisa;

namespace {
const QString kId = QStringLiteral("ID_PACIENTE");

// Takes a column that may arrive as a date or as a date with time; 1980-05-12 00:00 gives
// 1980-05-12. A null value gives an invalid QDate, not some default day.
QDate dataDe(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
} // namespace

TfrmPacienteCad::TfrmPacienteCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmPacienteCad"));
    Parametros p;
    p.titulo = QStringLiteral("Controle de Convenios - Cadastro do Paciente");
    p.lista.tabela = QStringLiteral("CONVENIOS_PACIENTE");
    p.lista.chave = { kId };
    p.itens = { { QStringLiteral("Nome"), QStringLiteral("NOME_PACIENTE"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("Número da Pasta"), QStringLiteral("NR_PASTA"), P::Comparacao::Simples, true } };
    // Index into p.itens: 0 starts the search on the name, so reordering the items changes the
    // search the screen opens with.
    p.itemInicial = 0;
    p.colunas = { { QStringLiteral("NR_PASTA"), QStringLiteral("Nr. Pasta"),
                      [](const QVariant& v) {
                          // Pads the folder number to five digits: 42 shows as 00042, and a sixth
                          // digit is kept, so 123456 stays whole. The null test comes first
                          // because toInt() would turn a missing number into 00000.
                          return v.isNull() ? QString() : QStringLiteral("%1").arg(v.toInt(), 5, 10, QLatin1Char('0'));
                      },
                      Qt::AlignRight | Qt::AlignVCenter, 80 },
        { QStringLiteral("NOME_PACIENTE"), QStringLiteral("Nome"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true } };
    p.eliminacao = Eliminacao::Comum;
    p.perguntaEliminacao = QStringLiteral("Confirma Eliminação de Registro?\nIsto implicará na eliminação de toda a "
                                          "movimentação do \npaciente em referência: convenios, etc.");
    p.navegador = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Pacientes");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE PACIENTES");
    // Runs for inserts and edits alike. An insert sends an empty Anterior, so the values kept from
    // an earlier edit can't be taken for this patient's. The writes go through the connection
    // passed in, which keeps the patient and its audit row in one transaction. The id is returned
    // to the base and also kept in m_salvo for aposGravar.
    p.regras.grava = [this](zk::data::Connection& c, const QVariantMap&, bool novo) -> QVariant {
        Pa::Entrada e;
        e.campos = ParceirasRegras::camposDoRegistro(registro());
        e.carregados = ParceirasRegras::carregadosDoRegistro(registro());
        e.anterior = novo ? Pa::Anterior() : m_anterior;
        e.idOperador = m_dm.sessao().IdUsuarioSel;
        m_salvo = Pa::salva(c, e, novo);
        return m_salvo;
    };
    // The deletion right travels with the call, in addition to the test verificaEliminacao makes
    // on the same flag.
    p.regras.elimina = [this](zk::data::Connection& c, const QVariantMap& v) {
        Pa::elimina(c, v.value(kId).toInt(), m_dm.sessao().IdUsuarioSel, m_dm.sessao().Direitos.Verif_Convenio_Elimina);
    };
    p.busca.fechada = true;
    p.busca.espera = QStringLiteral("Buscando registro...");
    p.busca.qualquerPosicao = [](int) { return false; };
    p.confirmaCancelamento = [] {
        using Dialogos::Botao;
        // Only Sim counts as consent; another answer yields false and the editing goes on.
        return Dialogos::pergunta(QStringLiteral("Cuidado"),
                   QStringLiteral("===> C A N C E L A M E N T O <===\n\n\nDeseja mesmo prosseguir?\n\n"),
                   Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
            == Botao::Sim;
    };
    // p is moved away here, so a setting added to it further down would have no effect.
    configura(std::move(p));

    using zk::grid::Case;
    QWidget* a = areaManutencao();
    Formulario f(binder(), a, conexao(), QStringLiteral("CONVENIOS_PACIENTE"), 2);
    dbeNome
        = f.text({ .name = "dbeNome", .column = "NOME_PACIENTE", .label = "Nome", .letters = Case::Upper, .span = 2 });
    connect(dbeNome, &QLineEdit::editingFinished, this, &TfrmPacienteCad::confereNome);
    // The date box and the age label share one cell; whatever is added before endCell lands beside
    // them.
    f.beginCell(QStringLiteral("Data de Nascimento"));
    dbeNascimento = f.date({ .name = "dbeDataNascimento", .column = "DATA_NASCIMENTO" });
    lIdade = new QLabel(a);
    lIdade->setObjectName(QStringLiteral("lIdade"));
    lIdade->setMinimumWidth(80);
    f.add(lIdade, QString());
    f.endCell();
    connect(dbeNascimento, &QLineEdit::editingFinished, this, &TfrmPacienteCad::mostraIdade);
    f.options({ .name = "dbcbSexo", .column = "SEXO", .label = "Sexo" },
        { { QStringLiteral("Masculino"), QStringLiteral("M") }, { QStringLiteral("Feminino"), QStringLiteral("F") } });
    // The column stores the codes "1" to "6" and the texts are only shown. Renumbering an option
    // would change the meaning of the rows already saved.
    f.options({ .name = "dbcbEstadoCivil", .column = "ESTADO_CIVIL", .label = "Estado Civil" },
        { { QStringLiteral("Solteiro(a)"), QStringLiteral("1") }, { QStringLiteral("Casado(a)"), QStringLiteral("2") },
            { QStringLiteral("Viúvo(a)"), QStringLiteral("3") }, { QStringLiteral("Separado(a)"), QStringLiteral("4") },
            { QStringLiteral("Divorciado(a)"), QStringLiteral("5") },
            { QStringLiteral("União Estável"), QStringLiteral("6") } });
    f.newRow();
    QComboBox* ufNatural
        = f.options({ .name = "dbcbNaturalEstado", .column = "NATURAL_ESTADO", .label = "Naturalidade =>" },
            zk::grid::Option::texts(Enderecos::estados()));
    {
        zk::grid::Lookup l;
        l.button = QStringLiteral("bbNaturalCidade");
        l.description = QStringLiteral("lNaturalCidade");
        // The lambda below outlives this block, so it copies a pointer to the connection; a
        // reference to the local c would dangle.
        zk::data::Connection* c = &conexao();
        // An empty code or 0 converts to 0 and gets an empty description, which differs from no
        // value at all: a patient without a birthplace isn't reported as having an unknown city. A
        // positive code is looked up in the database.
        l.describe = [c](const QString& codigo) -> std::optional<QString> {
            if (codigo.toInt() <= 0)
                return QString();
            return Enderecos::nomeCidade(*c, codigo.toInt());
        };
        // Opens the city list with the state now shown in the combo, then hands the combo and the
        // chosen id to estadoDaCidade, so that state and city can agree. An id of 0 or less
        // returns an empty text, meaning nothing was picked.
        l.pick = [this, ufNatural] {
            const int id = TfrmCidadesCad::escolhe(m_dm, ufNatural->currentText(), this);
            Formulario::estadoDaCidade(conexao(), ufNatural, id);
            return id > 0 ? QString::number(id) : QString();
        };
        l.unknown = QStringLiteral("Cidade de Naturalidade não cadastrada");
        l.rightArrowPicks = true;
        m_naturalidade
            = f.lookup({ .name = "dbeNaturalCidade", .column = "NATURAL_CIDADE", .label = "Cidade" }, std::move(l));
    }
    f.text({ .name = "dbeRG", .column = "RG", .label = "RG", .letters = Case::Upper });
    f.text({ .name = "dbeOrgao", .column = "RG_ORGAO_EXPEDIDOR", .label = "Órgão Expedidor", .letters = Case::Upper });
    f.options({ .name = "dbcbRGEstado", .column = "RG_ESTADO", .label = "Estado" },
        zk::grid::Option::texts(Enderecos::estados()));
    dbeCPF = f.text({ .name = "dbeCPF", .column = "CPF", .label = "CPF", .mask = "999.999.999-99" });
    connect(dbeCPF, &QLineEdit::editingFinished, this, &TfrmPacienteCad::confereCPF);
    f.text({ .name = "dbeMae", .column = "MAE", .label = "Mãe", .letters = Case::Upper, .span = 2 });
    Formulario::BlocoEndereco b = f.endereco({
        .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro
        = { .name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço", .letters = Case::Upper, .span = 2 },
        .bairro = { .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro", .letters = Case::Upper },
        .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade" },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .escolheCidade = [this](const QString& uf) { return QString::number(TfrmCidadesCad::escolhe(m_dm, uf, this)); },
        .setaDireitaEscolheCidade = true,
    });
    m_cidade = b.cidade;
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone", .letters = Case::Upper });
    QLineEdit* pasta = f.text({ .name = "dbeNrPasta", .column = "NR_PASTA", .label = "Nº Pasta:", .length = 6 });
    // The folder number is only displayed here: it can't be typed over, and the Tab key skips it.
    pasta->setReadOnly(true);
    pasta->setFocusPolicy(Qt::NoFocus);
    // The long label heads its own row, over the box.
    f.newRow();
    auto* rMedSolic = new QLabel(QStringLiteral("Médico Solicitante do Eletroencefalograma:"), a);
    f.add(rMedSolic, QString(), 2);
    f.newRow();
    QLineEdit* medSolic
        = f.text({ .name = "dbeMedSolic", .column = "MED_SOLIC_ELETRO", .letters = Case::Upper, .span = 2 });
    // The label was added on its own row and the box without one, so the two have to be tied by
    // hand.
    rMedSolic->setBuddy(medSolic);
    f.newRow();
    f.text({ .name = "dbeEmpresa", .column = "EMPRESA", .label = "Empresa:", .letters = Case::Upper, .span = 2 });
    f.text({ .name = "dbeFuncao", .column = "FUNCAO", .label = "Função", .letters = Case::Upper, .span = 2 });
    // No column is given, so this date isn't part of the patient's record; the forms read it
    // through dataEmissao(). It starts at Data_Atual, or at the computer's date when that is
    // invalid.
    dbeDataEmissao = f.date({ .name = "dbeDataEmissao", .label = "Data de Emissão" });
    dbeDataEmissao->setDate(m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate());
    associaCampo(QStringLiteral("NOME_PACIENTE"), dbeNome);
    associaCampo(QStringLiteral("CPF"), dbeCPF);

    auto* bbAtendimento = new QPushButton(QStringLiteral("A&tendimento"), this);
    bbAtendimento->setObjectName(QStringLiteral("bbAtendimento"));
    areaFiltro()->addWidget(bbAtendimento);
    connect(bbAtendimento, &QPushButton::clicked, this, &TfrmPacienteCad::atendimento);
    setWindowTitle(QStringLiteral("Cadastro de Pacientes"));
    // Has to stay last: it uses the city boxes, the age label and the birth date, which are null
    // pointers until the lines above create them.
    aoMudarEstado(false);
}

// Sets the three buttons from the number of rows listed: a search that finds nothing enables only
// the insert, while one that finds 3 rows enables only the edit and the deletion. During an edit
// the buttons are left as they are. The hooks call it again after each change that may have
// altered the list or the buttons.
void TfrmPacienteCad::atualizaBotoes()
{
    if (editando())
        return;
    const bool vazia = lista().rowCount() == 0;
    botao(QStringLiteral("bbInclui"))->setEnabled(vazia);
    botao(QStringLiteral("bbAltera"))->setEnabled(!vazia);
    botao(QStringLiteral("bbElimina"))->setEnabled(!vazia);
}

// Works from the box, not from the stored record, so the age follows a birth date just typed. The
// reference day is chosen as for the issue date.
void TfrmPacienteCad::mostraIdade()
{
    const QDate hoje = m_dm.Data_Atual.isValid() ? m_dm.Data_Atual.date() : QDate::currentDate();
    lIdade->setText(Pa::idade(dbeNascimento->date(), hoje));
}

// Once editing ends, the boxes may hold saved or restored values, so the derived texts are
// computed again. On entering an edit they still match the record and only the buttons are
// considered.
void TfrmPacienteCad::aoMudarEstado(bool ed)
{
    if (!ed) {
        m_cidade->refresh(false);
        m_naturalidade->refresh(false);
        mostraIdade();
    }
    atualizaBotoes();
}

// The record carries just the city codes and the birth date, so without this the names and the age
// of the previous patient would remain on screen.
void TfrmPacienteCad::aoCarregarRegistro()
{
    m_cidade->refresh(editando());
    m_naturalidade->refresh(editando());
    mostraIdade();
    atualizaBotoes();
}

void TfrmPacienteCad::aoMudarAba(int)
{
    atualizaBotoes();
}

// Empties what a previous patient left behind. A stale m_anterior.nome would otherwise reach the
// duplicate check of the new name.
void TfrmPacienteCad::aoIncluir()
{
    m_anterior = {};
    m_cidade->description()->clear();
    m_naturalidade->description()->clear();
    lIdade->clear();
}

// Must run before the user changes anything, since it records the values the save is to be
// compared with. They are trimmed because confereNome trims the typed name too; padding would
// otherwise look like a change.
void TfrmPacienteCad::aoAlterar()
{
    m_anterior.nome = registro().value(QStringLiteral("NOME_PACIENTE")).toString().trimmed();
    m_anterior.mae = registro().value(QStringLiteral("MAE")).toString().trimmed();
    m_anterior.nascimento = dataDe(registro().value(QStringLiteral("DATA_NASCIMENTO")));
}

QWidget* TfrmPacienteCad::primeiroCampo() const
{
    return dbeNome;
}

// The duplicate name only warns: the save goes on.
void TfrmPacienteCad::confereNome()
{
    // The signal also fires when the focus merely passes through the box, so outside an edit no
    // query is made.
    if (!editando())
        return;
    QString aviso;
    protege(
        [&] { aviso = Pa::avisoNomeDuplicado(conexao(), dbeNome->text().trimmed(), incluindo(), m_anterior.nome); });
    if (aviso.isEmpty())
        return;
    Dialogos::erro(aviso);
    dbeNome->setFocus();
}

// An empty number is accepted, and so is 99999999999, which skips the test of the check digits.
// With fewer than 11 characters the focus goes back without a message; from 11 on, TestaCNPJCPF
// decides and a refusal is shown.
void TfrmPacienteCad::confereCPF()
{
    if (!editando())
        return;
    const QString cpf = Geral::NormalizaCNPJ(dbeCPF->text());
    if (cpf.isEmpty() || cpf == QStringLiteral("99999999999"))
        return;
    if (cpf.size() < 11) {
        dbeCPF->setFocus();
        return;
    }
    if (!Geral::TestaCNPJCPF(cpf)) {
        Dialogos::erro(QStringLiteral("CPF inválido"));
        dbeCPF->setFocus();
    }
}

// The text returned is the reason for refusing; an empty one means there is no objection.
QString TfrmPacienteCad::verificaEliminacao()
{
    if (!m_dm.sessao().Direitos.Verif_Convenio_Elimina)
        return QStringLiteral("Acesso Negado. Rotina não autorizada.");
    return {};
}

void TfrmPacienteCad::abreAtendimentos(int idPaciente)
{
    Telas::abre(Chaves::ConveniosMovimento, idPaciente, this);
}

void TfrmPacienteCad::atendimento()
{
    // A list with rows may still have no current one, so the negative index is tested as well as
    // the count. The id is then read from the list row, not from the form.
    const int r = linhaAtual();
    if (lista().rowCount() == 0 || r < 0) {
        Dialogos::erro(QStringLiteral("Favor selecionar pelo menos um paciente"));
        return;
    }
    abreAtendimentos(lista().value(r, kId).toInt());
}

// A saved patient goes on to the attendances; back, the search starts over.
void TfrmPacienteCad::aposGravar()
{
    if (m_salvo <= 0)
        return;
    abreAtendimentos(m_salvo);
    // Consumed once: a later call without a new save stops at the test above.
    m_salvo = 0;
    mostraAba(0);
    // An emptied box closes the list.
    mePesquisa()->setText(QStringLiteral(" "));
    // The blank set just before matters: QLineEdit signals a change only when the text differs, so
    // clearing a box that was already empty would pass unnoticed and the list would stay open.
    mePesquisa()->clear();
    // Comes after the clearing because it reads the row count, which the closed list changes.
    atualizaBotoes();
    mePesquisa()->setFocus();
}
