/*
 * Holds the checks on an eSocial group's description, the removal of groups without one and the
 * reference that blocks a deletion. The checks on length and words use a cleaned upper-case copy;
 * the search for a duplicate uses the trimmed text as typed.
 */
#include "registry/clients/GrupoeSocialRegras.h"

#include "core/GeralTextos.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace GrupoeSocialRegras {

QString limpaDescricao(const QString& descricao)
{
    return Geral::TrocaCaracterEspecial(Geral::RemoveAcentos(descricao), true).trimmed();
}

void validaDescricao(
    zk::data::Connection& c, const QString& descricao, bool incluindo, int idGrupo, const QString& clienteAvulso)
{
    const QString d = descricao.trimmed();
    if (d.isEmpty())
        throw zk::Error(QStringLiteral("Favor informar a Descrição do Grupo do eSocial."));
    // The description names a folder: judge it by what is left for the name.
    const QString limpa = limpaDescricao(d).toUpper();
    // Blanks at the ends do not count: "ABCD " has 4 characters and is refused, "ABCDE" passes.
    if (limpa.size() < 5)
        throw zk::Error(QStringLiteral("O tamanho da descrição deve ser superior ou igual a 5 caracteres."));
    if (limpa.contains(QStringLiteral("GRUPO")))
        throw zk::Error(QStringLiteral("Não pode conter a palavra GRUPO na descrição."));
    const QString avulso = clienteAvulso.trimmed();
    // An empty walk-in name must skip this check, because every text contains the empty string and
    // each description would be refused.
    if (!avulso.isEmpty() && limpa.contains(avulso.toUpper()))
        throw zk::Error(QStringLiteral("Não pode conter a palavra ") + avulso + QStringLiteral(" na descrição."));
    // Another group with this description; an altered group never clashes with itself.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM GRUPO_ESOCIAL WHERE DESCRICAO = :D");
    zk::data::Params p { { QStringLiteral("D"), d } };
    // Without this exclusion, saving a group with its description unchanged would find its own row
    // and be refused.
    if (!incluindo) {
        sql += QStringLiteral(" AND ID_GRUPO_ESOCIAL <> :ID");
        p.insert(QStringLiteral("ID"), idGrupo);
    }
    if (zk::data::Sql::value(c, sql, p).toInt() == 0)
        return;
    if (incluindo)
        throw zk::Error(QStringLiteral("Já existe um Grupo do eSocial cadastrado com esta descrição"));
    throw zk::Error(QStringLiteral("Você está tentando alterar este Grupo do eSocial para um já existente."));
}

void eliminaSemDescricao(zk::data::Connection& c)
{
    zk::data::Transaction t(c);
    // Only NULL is matched; a description stored as an empty text stays.
    zk::data::Sql::exec(c, QStringLiteral("DELETE FROM GRUPO_ESOCIAL WHERE DESCRICAO IS NULL"));
    t.commit();
}

QList<RegistryPesquisa::Referencia> referencias()
{
    return { { QStringLiteral("CLIENTE"), QStringLiteral("ID_GRUPO_ESOCIAL"),
        QStringLiteral("Este grupo não pode ser eliminada pois existem \n"
                       "clientes cadastrados fazendo referência a ele.") } };
}

} // namespace GrupoeSocialRegras
