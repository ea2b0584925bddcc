/*
 * Sets up the bank register on the shared registry screen: the constructor hands a parameter set
 * to `configura` and then builds the maintenance form, and the overridden hooks fill in what is
 * particular to banks. List, new rows and rights all come from the session in `m_dm`. A selected
 * row leaves its ID_BANCO in `m_escolhido`, which `saida()` gives to a caller using the screen as
 * a picker. The logo is refreshed by the hooks themselves, each time the record or the editing
 * state changes.
 */
#include "finance/screens/BancosCad.h"

#include "core/DMBase.h"
#include "core/screens/CaixaImagem.h"
#include "core/screens/Estilo.h"
#include "core/screens/Formulario.h"
#include "finance/CadastrosFinanceiro.h"
#include "platform/data/DataSet.h"
#include "registry/clients/screens/CidadesCad.h"

#include <QLineEdit>

namespace P = RegistryPesquisa;
namespace CF = CadastrosFinanceiro;

TfrmBancosCad::TfrmBancosCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("frmBancosCad"));
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Bancos");
    p.lista = CF::listaDaEmpresa(QStringLiteral("BANCOS"), QStringLiteral("ID_BANCO"), dm.sessao().IdEmpresaSel);
    p.gerador = QStringLiteral("CODIGO_BANCO");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_BANCO"), P::Comparacao::MaiusculaColacao, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_BANCO"), P::Comparacao::MaiusculaColacao } };
    // Positions in `itens`: 0 is the code, 1 the description. The search starts on the
    // description, and `escolheItem` passes the same two positions, so reordering `itens` means
    // changing all three numbers.
    p.itemInicial = 1;
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { QStringLiteral("ID_BANCO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO_BANCO"), QStringLiteral("Nome"), {}, Qt::AlignLeft, 420 } };
    // Read from the session at each call, not fixed when the screen is built.
    p.direito = [this] { return m_dm.sessao().Direitos.VerifBancos; };
    p.eliminacao = Eliminacao::Comum;
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("LISTAGEM DE BANCOS");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE BANCOS");
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_BANCO")).toInt(); };
    configura(std::move(p));

    using zk::grid::Case;
    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("BANCOS"), 2);
    dbeNome = f.text({ .name = "dbeDescricaoBanco",
        .column = "DESCRICAO_BANCO",
        .label = "Nome do Banco",
        .letters = Case::Upper,
        .span = 2 });
    f.endereco({ .cep = { .name = "dbeCEP", .column = "CEP", .label = "CEP" },
        .logradouro = { .name = "dbeEndereco", .column = "ENDERECO", .label = "Endereço", .letters = Case::Upper },
        .bairro = { .name = "dbeBairro", .column = "BAIRRO", .label = "Bairro", .letters = Case::Upper },
        .cidade = { .name = "dbeCidade", .column = "CIDADE", .label = "Cidade" },
        .estado = { .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        .nomeCidade = QStringLiteral("lNomeCidade"),
        .escolheCidade
        = [this](const QString& uf) { return QString::number(TfrmCidadesCad::escolhe(m_dm, uf, this)); } });
    f.text({ .name = "dbeTelefone", .column = "TELEFONE", .label = "Telefone" });
    f.text({ .name = "dbeContato", .column = "CONTATO", .label = "Contato", .letters = Case::Upper });
    f.text({ .name = "dbeHomePage", .column = "HOME_PAGE", .label = "Home Page", .letters = Case::Lower });
    f.text({ .name = "dbeAgencia", .column = "AGENCIA", .label = "Agência", .letters = Case::Upper });
    f.text(
        { .name = "dbeContaCorrente", .column = "CONTA_CORRENTE", .label = "Conta Corrente", .letters = Case::Upper });
    // The PIX key is stored as typed: an e-mail or a random key keeps its case.
    f.text({ .name = "dbePix", .column = "PIX", .label = "Pix" });
    f.newRow();
    // The image box works on the record's LOGOTIPO column directly; `f.add` just gives it a place
    // and a caption across both columns.
    m_logo = new CaixaImagem(
        registro(), QStringLiteral("LOGOTIPO"), QStringLiteral("Logotipo"), QStringLiteral("Abrindo imagem..."));
    f.add(m_logo, QStringLiteral("Logotipo"), 2);
    Geral::CriaFundo(this);
}

void TfrmBancosCad::novoRegistro(zk::data::DataSet& ds)
{
    // No box on the form shows the company, so it is set here; it is the same company the list was
    // built for.
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.sessao().IdEmpresaSel);
}

void TfrmBancosCad::aoIncluir()
{
    m_logo->mostra();
}

void TfrmBancosCad::aoCarregarRegistro()
{
    m_logo->mostra();
}

void TfrmBancosCad::aoMudarEstado(bool editando)
{
    // The editing state goes in before the image is shown again, so that the redraw already
    // follows it.
    m_logo->setEditavel(editando);
    m_logo->mostra();
}

bool TfrmBancosCad::validaGravacao()
{
    // The rule is given the name alone, so whichever column a refusal reports, the name box is the
    // answer.
    return validaPelasRegras([this] { CF::validaBanco(dbeNome->text()); }, [this](const QString&) { return dbeNome; });
}

QWidget* TfrmBancosCad::primeiroCampo() const
{
    return dbeNome;
}
