/*
 * Fills a parameter record that tells the registry base how to list, search, print and delete rows
 * of REPRESENTANTE, then builds the edit boxes and binds them to their columns. From there the
 * base works through the overrides: a new record receives its company and default city and state,
 * the rules check the boxes, and the normalised CNPJ/CPF goes into the record for the write. The
 * document number is checked on its own when its box is left and again with the name when saving.
 * A chosen row's id is kept for the caller.
 */
#include "registry/clients/screens/RepresentanteCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/GeralDocumentos.h"
#include "core/GeralSistema.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/DireitosClientes.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

namespace P = RegistryPesquisa;

TfrmRepresentanteCad::TfrmRepresentanteCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Representantes / Vendedores");
    p.lista.tabela = QStringLiteral("REPRESENTANTE");
    p.lista.chave = { QStringLiteral("ID_REPRESENTANTE") };
    // The unfiltered list shows every company's; a search only the selected one's.
    p.lista.condicoesDoFiltro = QStringLiteral("ID_EMPRESA = :ID_EMPRESA");
    // Read once, while the screen is built: a company selected later does not change the search of
    // a screen already open. novoRegistro reads the session afresh for each new record.
    p.lista.parametrosDoFiltro = { { QStringLiteral("ID_EMPRESA"), dm.sessao().IdEmpresaSel } };
    p.gerador = QStringLiteral("CODIGO_REPRESENTANTE");
    P::Item codigo { QStringLiteral("1 - Código"), QStringLiteral("ID_REPRESENTANTE"), P::Comparacao::MaiusculaColacao,
        true };
    p.itens = { codigo,
        { QStringLiteral("2 - Razão Social"), QStringLiteral("RAZAO_SOCIAL"), P::Comparacao::MaiusculaColacao },
        { QStringLiteral("3 - CPF/CNPJ"), QStringLiteral("CNPJ_CPF"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    // Returns an index into `itens`, so the order above matters. Text that is not all digits
    // searches the name (1); up to six digits is taken as a code (0), anything longer as a
    // CNPJ/CPF (2). "SILVA" gives 1, "123456" gives 0 and "1234567" gives 2.
    p.escolheItem = [](const QString& t) {
        if (!P::soDigitos(t))
            return 1;
        return t.size() <= 6 ? 0 : 2;
    };
    p.colunas
        = { { QStringLiteral("ID_REPRESENTANTE"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
              { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social/Nome"), {}, Qt::AlignLeft, 380 },
              { QStringLiteral("CNPJ_CPF"), QStringLiteral("CNPJ/CPF"), &CadastrosClientes::formataCPFCNPJ } };
    // The report takes over the code column from `colunas`, which must therefore be filled first.
    p.colunasRelatorio = { p.colunas[0], { QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social") },
        { QStringLiteral("CNPJ_CPF"), QStringLiteral("CPF/CGC"), &CadastrosClientes::formataCPFCNPJ },
        { QStringLiteral("TELEFONE"), QStringLiteral("Telefone(s)") },
        { QStringLiteral("CONTATO"), QStringLiteral("Contato") } };
    p.direito = &DireitosClientes::VerifRepresentantes;
    p.eliminacao = Eliminacao::Comum;
    p.referencias = CadastrosClientes::referenciasRepresentante();
    p.confirmaAntesDasReferencias = true;
    p.navegador = true;
    p.duploCliqueAltera = true;
    p.setasMovemLinha = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Representantes");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE REPRESENTANTES");
    // `m_escolhido` stays without a value until this runs. A row lacking the column would give 0,
    // which still counts as a choice, so the list has to carry ID_REPRESENTANTE.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_REPRESENTANTE")).toInt(); };
    // `p` is moved from here and must not be read afterwards; set every parameter above this line.
    configura(std::move(p));

    using zk::grid::Case;
    // The form helper lives only as long as the constructor. The boxes outlive it, and those
    // needed later for checks and focus are kept in members.
    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("REPRESENTANTE"));
    dbeRazaoSocial = f.text({ .name = "dbeRazaoSocial",
        .column = "RAZAO_SOCIAL",
        .label = "Razão Social/Nome",
        .length = 82,
        .letters = Case::Upper });
    f.text({ .name = "dbeFantasia", .column = "FANTASIA", .label = "Fantasia", .length = 82, .letters = Case::Upper });
    // The city callback receives the state so that the picker can open on it, and returns the id
    // as text, the type the address block expects.
    const Formulario::BlocoEndereco endereco = f.endereco({ .cep
        = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro
        = { .name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço", .length = 100, .letters = Case::Upper },
        .bairro = { .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro", .length = 25, .letters = Case::Upper },
        .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade" },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .botaoCep = QStringLiteral("imgCorreios"),
        .nomeCidade = QStringLiteral("lNomeCidade"),
        .escolheCidade = [this](const QString& uf) { return QString::number(TfrmCidadesCad::escolhe(m_dm, uf, this)); },
        .setaDireitaEscolheCidade = true });
    dbeEstado = endereco.estado;
    dbeCNPJ = f.text(
        { .name = "dbeCNPJ", .column = "CNPJ_CPF", .label = "CNPJ/CPF", .length = 14, .letters = Case::Upper });
    // Qt emits editingFinished on Enter as well as when the focus leaves, so the check runs in
    // both cases.
    connect(dbeCNPJ, &QLineEdit::editingFinished, this, &TfrmRepresentanteCad::verificaCNPJ);
    f.text({ .name = "dbeContato", .column = "CONTATO", .label = "Contato", .length = 20, .letters = Case::Upper });
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone", .length = 40 });
    f.text({ .name = "dbeEmail", .column = "E_MAIL", .label = "E-Mail", .length = 50, .letters = Case::Lower });
    f.text(
        { .name = "dbeHomePage", .column = "HOME_PAGE", .label = "Home Page", .length = 60, .letters = Case::Lower });
    auto* comissao = new QDoubleSpinBox(areaManutencao());
    comissao->setObjectName(QStringLiteral("dbePorcento"));
    // A QDoubleSpinBox stops at 99.99 by default, so without this range a commission of 100 could
    // not be entered or shown. The box is also what keeps the value within 0 to 100: the check on
    // saving is given only the name and the CNPJ/CPF.
    comissao->setRange(0, 100);
    comissao->setDecimals(2);
    f.add(comissao, QStringLiteral("Comissão (%)"));
    binder().bind(comissao, QStringLiteral("PORCENTO"));
}

void TfrmRepresentanteCad::novoRegistro(zk::data::DataSet& ds)
{
    // The company is set first and outside `protege`, so the record has it even if reading the
    // operator's defaults fails. The city comes before the state, and a failure on the first
    // leaves both unset.
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
    protege([&] {
        ds.setValue(QStringLiteral("CIDADE"), m_dm.parametros().usuario.cidadePadrao());
        ds.setValue(QStringLiteral("ESTADO"), m_dm.parametros().usuario.estadoPadrao());
    });
}

QWidget* TfrmRepresentanteCad::primeiroCampo() const
{
    return dbeRazaoSocial;
}

// Does nothing while the record is only being viewed. An empty message means the number was
// accepted; otherwise the focus goes back to the box after the message has been closed.
void TfrmRepresentanteCad::verificaCNPJ()
{
    if (!editando())
        return;
    const QString msg = CadastrosClientes::verificaCNPJCPF(dbeCNPJ->text());
    if (msg.isEmpty())
        return;
    Dialogos::erro(msg);
    dbeCNPJ->setFocus();
}

// Hands the base two things: the check itself, and a map from the refused column to the box to
// focus. Any column other than CNPJ_CPF leads to the name, so a new rule on another box needs its
// own case here.
bool TfrmRepresentanteCad::validaGravacao()
{
    return validaPelasRegras(
        [this] { CadastrosClientes::validaRepresentante(dbeRazaoSocial->text(), dbeCNPJ->text()); },
        [this](const QString& campo) -> QWidget* {
            return campo == QStringLiteral("CNPJ_CPF") ? dbeCNPJ : dbeRazaoSocial;
        });
}

// Replaces the value in the record with the normalised number, whereas the checks above work on
// the box's own text. Without this the column would keep the number as it was entered.
void TfrmRepresentanteCad::antesDeGravar()
{
    registro().setValue(QStringLiteral("CNPJ_CPF"), Geral::NormalizaCNPJ(dbeCNPJ->text()));
}
