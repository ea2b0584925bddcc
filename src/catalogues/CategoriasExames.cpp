/*
 * Checks an exam category's description before a save and names the table whose rows block its
 * deletion. The duplicate check is a read followed by a decision, with nothing written or locked
 * here.
 */
#include "catalogues/CategoriasExames.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace CategoriasExames {

// The blank test trims, but the lookup and the comparisons use the description as given, so
// surrounding spaces count as a difference. DescChecaAlteracao matters only for an edit: it is the
// description the row had before.
void valida(zk::data::Connection& c, const QString& descricao, bool incluindo, const QString& DescChecaAlteracao)
{
    const QString campo = QStringLiteral("DESCRICAO");
    if (descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a descrição da categoria."), campo);
    // The column's collation ignores case and accents; the rule compares exactly.
    bool existe = false;
    // The query may return several near matches, such as "Sangue" and "SANGUE"; one exact match
    // among them is enough to set the flag.
    for (const QSqlRecord& r :
        zk::data::Sql::rows(c, QStringLiteral("SELECT DESCRICAO FROM CATEGORIA_EXAME WHERE DESCRICAO = :D"),
            { { QStringLiteral("D"), descricao } }))
        existe = existe || r.value(0).toString() == descricao;
    if (!existe)
        return;
    if (incluindo)
        throw zk::ValidationError(QStringLiteral("Já existe uma categoria cadastrada com esta descrição"), campo);
    // On an edit the match found may be the row itself. Loaded as "Sangue" and saved as "Sangue"
    // it passes; "Urina" changed to an existing "Sangue" is refused.
    if (descricao != DescChecaAlteracao)
        throw zk::ValidationError(
            QStringLiteral("Você está tentando alterar esta categoria para uma já existente."), campo);
}

QList<RegistryPesquisa::Referencia> referencias()
{
    return { { QStringLiteral("TIPO_EXAME"), QStringLiteral("ID_CATEGORIA_EXAME"),
        QStringLiteral("Esta categoria não pode ser eliminada pois existem \n"
                       "registros fazendo referência a ela no cadastro de Exames Complementares.") } };
}

} // namespace CategoriasExames
