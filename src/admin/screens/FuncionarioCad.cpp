/*
 * Sets up the staff registry by filling a Parametros for the RegistryScreen base and laying out
 * bound fields with a Formulario; the overrides then add what is particular to staff.
 * novoRegistro() fills in a new row, validaGravacao() decides whether it may be stored, and
 * aoMudarAba() resets the search on return to the list. The position and department boxes open
 * their own registries through escolhe(), which answers with a code as text or an empty string.
 * When this screen is itself the picker, the selecao callback stores the code that saida()
 * returns.
 */
#include "admin/screens/FuncionarioCad.h"

#include "admin/EmpresaRegras.h"
#include "admin/screens/FuncionariosCadImp.h"
#include "admin/screens/FuncoesEmpresaCad.h"
#include "admin/screens/SetoresEmpresaCad.h"
#include "admin/screens/TelasEmpresa.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "platform/grid/DateEdit.h"
#include "platform/grid/FormBuilder.h"

#include <QCheckBox>
#include <QLineEdit>

namespace P = RegistryPesquisa;

TfrmFuncionarioCad::TfrmFuncionarioCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    // Asked once and copied into the p.direito check below, so the answer holds for the life of
    // this screen even if an operator is created meanwhile.
    const bool primeiroUso = EmpresaRegras::operadoresVazios(dm.dbTolvane());
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Usuários");
    p.lista.tabela = QStringLiteral("FUNCIONARIOS");
    p.lista.chave = { QStringLiteral("CODIGO") };
    p.lista.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA");
    // The company number is read when the screen is built and stays in the listing's condition.
    // novoRegistro() writes ID_EMPRESA into new rows; a row without it would not meet the
    // condition and would not be listed.
    p.lista.parametros = { { QStringLiteral("EMPRESA"), dm.sessao().IdEmpresaSel } };
    p.gerador = QStringLiteral("CODIGO_FUNCIONARIO");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::MaiusculaColacao, true },
        { QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("Matrícula"), QStringLiteral("MATRICULA"), P::Comparacao::MaiusculaColacao, true } };
    // Counts from 0: Código is 0, Nome 1, Matrícula 2. aoMudarAba() goes back to the same 1, so an
    // item added before Nome means changing both numbers.
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft, 420 } };
    p.direito = [this, primeiroUso] { return primeiroUso || m_dm.sessao().Direitos.VerifFuncionarios; };
    p.duploCliqueAltera = true;
    // Leaves m_escolhido empty until a row is selected, which is how a caller of saida() tells
    // "nothing chosen" from a code.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO")).toInt(); };
    // The listing has its own screen with department and position choices.
    p.impressaoPropria = [this] { imprimeListagem(); };
    // p is moved from here, so any further setting has to be made above this call.
    configura(std::move(p));

    using zk::grid::Case;
    using zk::grid::Field;
    Formulario f(binder(), areaManutencao(), dm.dbTolvane(), QStringLiteral("FUNCIONARIOS"), 2);
    dbeNome = f.text(
        { .name = "dbeNome", .column = "NOME", .label = "Nome", .length = 60, .letters = Case::Upper, .span = 2 });
    f.number({ .name = "dbeMatricula", .column = "MATRICULA", .label = "Matrícula", .length = 9 });
    f.text({ .name = "dbeIdentidade", .column = "IDENTIDADE", .label = "Identidade", .length = 15 });
    // A code without a row is refused only while there are rows to choose from.
    m_funcao = f.lookup({ .name = "dbeCodigoFuncao", .column = "CODIGO_FUNCAO", .label = "Cargo", .span = 2 },
        { .button = "bbFuncao",
            .description = "lFuncao",
            .describe =
                [this](const QString& c) {
                    // The company is read from the session at each call, not when the box is
                    // built. Text that is not a number becomes code 0.
                    return EmpresaRegras::descricaoFuncao(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, c.toInt());
                },
            .pick = [this] { return escolhe<TfrmFuncoesEmpresaCad>(); },
            .unknown = QStringLiteral("Cargo não cadastrado"),
            .checked = [this] { return EmpresaRegras::haFuncoes(m_dm.dbTolvane()); },
            .rightArrowPicks = true });
    m_setor = f.lookup({ .name = "dbeCodigoSetor", .column = "CODIGO_SETOR", .label = "Setor", .span = 2 },
        { .button = "bbSetor",
            .description = "lSetor",
            .describe =
                [this](const QString& c) {
                    return EmpresaRegras::descricaoSetor(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, c.toInt());
                },
            .pick = [this] { return escolhe<TfrmSetoresEmpresaCad>(); },
            .unknown = QStringLiteral("Setor não cadastrado"),
            .checked = [this] { return EmpresaRegras::haSetores(m_dm.dbTolvane()); },
            .rightArrowPicks = true });
    dbeCPF = f.text({ .name = "dbeCPF", .column = "CPF", .label = "CPF", .length = 11, .digits = true });
    dbeDataNasc = f.date({ .name = "dbeDataNasc", .column = "DATA_NASC", .label = "Data Nascimento" });
    // Builds the five address boxes as one block and hands the city box back, which
    // escolheCidade() needs later.
    const Formulario::BlocoEndereco e = f.endereco({ .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro = { .name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço", .length = 60, .span = 2 },
        .bairro = { .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro", .length = 30 },
        .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade", .span = 2 },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .escolheCidade
        = [this](const QString& uf) { return QString::number(TelasEmpresa::escolheCidade(m_dm, uf, this)); },
        .setaDireitaEscolheCidade = true });
    m_cidade = e.cidade;
    f.number({ .name = "dbeQtdFilhos", .column = "QTD_FILHOS", .label = "Qtd. Filhos", .length = 3 });
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone", .length = 60 });
    f.text({ .name = "dbeEscolaridade", .column = "ESCOLARIDADE", .label = "Escolaridade", .length = 30, .span = 2 });
    f.options({ .name = "dbeSexo", .column = "SEXO", .label = "Sexo" },
        { { QStringLiteral("Masculino"), QStringLiteral("M") }, { QStringLiteral("Feminino"), QStringLiteral("F") } });
    // The letter is what the row stores, so changing one would cut existing rows off from their
    // caption. They are not all initials: S is Solteiro(a), so Separado(a) is E, and União Estável
    // is A.
    f.options({ .name = "dbeEstadoCivil", .column = "ESTADO_CIVIL", .label = "Estado Civil:" },
        { { QStringLiteral("Solteiro(a)"), QStringLiteral("S") }, { QStringLiteral("Casado(a)"), QStringLiteral("C") },
            { QStringLiteral("Viúvo(a)"), QStringLiteral("V") }, { QStringLiteral("Separado(a)"), QStringLiteral("E") },
            { QStringLiteral("Divorciado(a)"), QStringLiteral("D") },
            { QStringLiteral("União Estável"), QStringLiteral("A") } });

    // editingFinished also fires when the box merely loses the focus, so nothing is checked unless
    // a row is being edited. verificaCPF() answers with the error text, empty when the number
    // passes; on an error the focus returns to the box.
    connect(dbeCPF, &QLineEdit::editingFinished, this, [this] {
        if (!editando())
            return;
        const QString m = EmpresaRegras::verificaCPF(dbeCPF->text());
        if (!m.isEmpty()) {
            Dialogos::erro(m);
            dbeCPF->setFocus();
        }
    });
    Geral::CriaFundo(this);
}

// A window can be shown many times. m_primeiraExibicao limits the set-up below to the first
// showing, so a later one does not undo the user's own choice of "Sim".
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
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
    // Defaults are written only when they hold something: a blank state, or a city that is null or
    // 0, leaves its column untouched, while " SP " is stored as "SP".
    const EmpresaRegras::PadroesEndereco p
        = EmpresaRegras::padroesEndereco(m_dm.dbTolvane(), m_dm.sessao().IdEmpresaSel, m_dm.sessao().IdUsuarioSel);
    if (!p.estado.toString().trimmed().isEmpty())
        ds.setValue(QStringLiteral("ESTADO"), p.estado.toString().trimmed());
    if (p.cidade.toInt() > 0)
        ds.setValue(QStringLiteral("CIDADE"), p.cidade.toInt());
}

// Setting a combo box to the index it already has emits no change signal, so when the search is
// already on Nome the list is reloaded directly.
void TfrmFuncionarioCad::aoMudarAba(int aba)
{
    if (aba == 1)
        return;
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

// Tela needs a constructor taking (TDMBase&, QWidget*), plus mostraSelecao(), exec() and saida().
// Without a choice saida() is empty, which gives 0 and then an empty string; a choice of 12 gives
// "12". As the template is defined in this .cpp, other sources cannot instantiate it.
template <class Tela> QString TfrmFuncionarioCad::escolhe()
{
    Tela t(m_dm, this);
    t.mostraSelecao(true);
    t.exec();
    const int codigo = t.saida().value_or(0);
    return codigo > 0 ? QString::number(codigo) : QString();
}

void TfrmFuncionarioCad::escolheFuncao()
{
    m_funcao->pick();
}

void TfrmFuncionarioCad::escolheSetor()
{
    m_setor->pick();
}

void TfrmFuncionarioCad::escolheCidade()
{
    m_cidade->pick();
}

void TfrmFuncionarioCad::imprimeListagem()
{
    TfrmFuncionariosCadImp t(m_dm, this);
    t.exec();
}

bool TfrmFuncionarioCad::validaGravacao()
{
    // Two parts go in: the rules to run, and a map from the name of a column to the box that
    // stands for it. Any column other than the two codes leads to the name box, so a new rule on
    // another column needs its own branch here.
    const bool valido = validaPelasRegras(
        [this] {
            // The name is taken from the box, the two codes from the row being edited.
            EmpresaRegras::validaFuncionario({ dbeNome->text(), registro().value(QStringLiteral("CODIGO_FUNCAO")),
                registro().value(QStringLiteral("CODIGO_SETOR")) });
        },
        [this](const QString& campo) -> QWidget* {
            if (campo == QStringLiteral("CODIGO_FUNCAO"))
                return m_funcao->code();
            if (campo == QStringLiteral("CODIGO_SETOR"))
                return m_setor->code();
            return dbeNome;
        });
    // Leaving here keeps it to one problem at a time: with the position missing, the date is not
    // looked at yet.
    if (!valido)
        return false;
    // A half-typed date would be lost silently.
    if (!dbeDataNasc->isAcceptable()) {
        Dialogos::erro(QStringLiteral("Data de Nascimento inválida."));
        dbeDataNasc->setFocus();
        return false;
    }
    return true;
}
