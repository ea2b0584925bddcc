/*
 * Sets up the generic registry screen for the table CATEGORIA_EXAME by filling one parameter
 * block, then puts a single bound field, the description, on the maintenance page. The overrides
 * tie an edit together: altering a row first keeps its stored description, and saving hands that
 * text with the new one to the rules. Used as a picker, the screen leaves the chosen key in
 * m_escolhido.
 */
#include "catalogues/screens/CategoriaExames.h"

#include "catalogues/CategoriasExames.h"
#include "core/DMBase.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"

#include <QLineEdit>

namespace P = RegistryPesquisa;

TfrmCategoriaExames::TfrmCategoriaExames(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Categoria de Exames");
    p.lista.tabela = QStringLiteral("CATEGORIA_EXAME");
    p.lista.chave = { QStringLiteral("ID_CATEGORIA_EXAME") };
    p.gerador = QStringLiteral("CODIGO_ID_CATEGORIA_EXAME");
    p.itens = { { QStringLiteral("Código"), QStringLiteral("ID_CATEGORIA_EXAME"), P::Comparacao::Maiuscula, true },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    // The 0 and 1 are positions in p.itens (code, description), as is itemInicial, so reordering
    // that list means changing all three.
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = { { QStringLiteral("ID_CATEGORIA_EXAME"), QStringLiteral("Código"), {},
                      Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") } };
    p.direito = [this] { return m_dm.sessao().Direitos.VerifCategoriaExames; };
    p.eliminacao = Eliminacao::Comum;
    p.referencias = CategoriasExames::referencias();
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("LISTAGEM DE CATEGORIA DE EXAMES");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE CATEGORIA DE EXAMES");
    // Until a row is chosen m_escolhido stays empty, which is how saida() tells "no choice" from a
    // key.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("ID_CATEGORIA_EXAME")).toInt(); };
    configura(std::move(p));

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("CATEGORIA_EXAME"));
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição", .letters = zk::grid::Case::Upper });
}

QWidget* TfrmCategoriaExames::primeiroCampo() const
{
    return dbeDescricao;
}

void TfrmCategoriaExames::aoAlterar()
{
    // Must be taken here: by the time of saving, the row and the field may already hold the new
    // text.
    DescChecaAlteracao = registro().value(QStringLiteral("DESCRICAO")).toString();
}

bool TfrmCategoriaExames::validaGravacao()
{
    // The reported column is ignored because the description is the one field that can take the
    // focus.
    return validaPelasRegras(
        [this] { CategoriasExames::valida(conexao(), dbeDescricao->text(), incluindo(), DescChecaAlteracao); },
        [this](const QString&) { return dbeDescricao; });
}
