/*
 * Builds the SQL behind the client and physician pickers and turns the rows into plain structs.
 * Both client queries, lista and busca, extend the same SELECT with a filter or an order and go
 * through leClientes, while coluna supplies the column names that are joined into the text. The
 * localiza functions then work on the vectors already loaded, without touching the database. The
 * two Grava functions share gravaParametro, which writes one column of the operator's parameter
 * row in its own transaction.
 */
#include "admin/Seletores.h"

#include "core/GeralDocumentos.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace Seletores {

namespace {

// leClientes reads the fields by position, so the order of these six columns must match the order
// of its initializer. The WHERE clause ends open for a further AND or an ORDER BY, and each caller
// has to bind OCULTO.
const QString kSelect = QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CNAE, GRUPO_ESOCIAL FROM CLIENTE "
                                       "WHERE ATIVO = 'S' AND ID_CLIENTE <> :OCULTO");

// Texts are trimmed here, so later prefix comparisons and length checks see no padding. The
// eSocial group stays a QVariant, which keeps a NULL apart from a stored 0 until TextoGrupoeSocial
// reads it.
std::vector<Cliente> leClientes(zk::data::Connection& c, const QString& sql, const QVariantMap& p)
{
    std::vector<Cliente> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p))
        r.push_back({l.value(0).toInt(), l.value(1).toString().trimmed(), l.value(2).toString().trimmed(),
                     l.value(3).toString().trimmed(), l.value(4).toString().trimmed(), l.value(5)});
    return r;
}

// In-memory counterpart of coluna: both must map a kind to the same data, or localiza would look
// in another column than the one the list is ordered by. CNAE leaves the switch and is returned at
// the end, so every path yields a value.
QString valorDe(const Cliente& cl, Campo campo)
{
    switch (campo) {
    case Campo::Codigo:
        return QString::number(cl.id);
    case Campo::RazaoSocial:
        return cl.razaoSocial;
    case Campo::CNPJ:
        return cl.cnpjCpf;
    case Campo::Fantasia:
        return cl.fantasia;
    case Campo::CNAE:
        break;
    }
    return cl.cnae;
}

// The hidden client id 0 hides nobody: no client has a key of 0 or less.
int oculto(int idOculto)
{
    return idOculto > 0 ? idOculto : -1;
}

// A column name cannot be a bound parameter, so it is joined into the statement after
// requireIdentifier has checked it; the three numbers are bound. The commit is reached only when
// the update did not throw.
void gravaParametro(zk::data::Connection& c, const QString& coluna, int idEmpresa, int idUsuario, int valor)
{
    Sql::requireIdentifier(coluna);
    zk::data::Transaction t(c);
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS SET %1 = :V WHERE ID_EMPRESA = :E AND ID_USUARIO = :U").arg(coluna),
              {{QStringLiteral("V"), valor}, {QStringLiteral("E"), idEmpresa}, {QStringLiteral("U"), idUsuario}});
    t.commit();
}

} // namespace

// The results are fixed literals, which is why lista and busca may join them into their SQL.
QString coluna(Campo campo)
{
    switch (campo) {
    case Campo::Codigo:
        return QStringLiteral("ID_CLIENTE");
    case Campo::RazaoSocial:
        return QStringLiteral("RAZAO_SOCIAL");
    case Campo::CNPJ:
        return QStringLiteral("CNPJ_CPF");
    case Campo::Fantasia:
        return QStringLiteral("FANTASIA");
    case Campo::CNAE:
        break;
    }
    return QStringLiteral("CNAE");
}

QString Cliente::cpfCnpjFormatado() const
{
    return FormataCpfCnpj(cnpjCpf);
}

QString Cliente::grupoeSocialTexto() const
{
    return TextoGrupoeSocial(grupoeSocial);
}

bool BuscaClienteQualquerParte()
{
    return Variantes::instalacao().ativa(V::BuscaClienteQualquerParte);
}

int IdClienteOcultoSeletor()
{
    return Variantes::instalacao().idClienteOcultoSeletor();
}

bool modoLista(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    return ParametrosUsuario::le(c, idEmpresa, idUsuario).BUSCA_CLIENTES_ABERTO() > 0;
}

std::vector<Cliente> lista(zk::data::Connection& c, Campo ordem, int idOculto)
{
    return leClientes(c, kSelect + QStringLiteral(" ORDER BY ") + coluna(ordem), {{QStringLiteral("OCULTO"), oculto(idOculto)}});
}

// The pattern is built in upper case to meet UPPER on the column. With "silva" on RazaoSocial it
// is "%SILVA%" when qualquerParte is set and "SILVA%" otherwise; a CNPJ search for "123" gives
// "123%" in both cases. A code is cast to text, so 12 finds 12, 120 and 1234, yet the order stays
// numeric because ORDER BY uses the bare column.
std::vector<Cliente> busca(zk::data::Connection& c, Campo campo, const QString& texto, bool qualquerParte, int idOculto)
{
    const bool nome = campo == Campo::RazaoSocial || campo == Campo::Fantasia;
    const QString t = texto.toUpper();
    const QString padrao = (nome && qualquerParte ? QStringLiteral("%") : QString()) + t + u'%';
    // The column comes from the fixed list; the text is only ever a value.
    QString expr = campo == Campo::Codigo ? QStringLiteral("CAST(ID_CLIENTE AS VARCHAR(12))")
                                          : QStringLiteral("UPPER(%1)").arg(coluna(campo));
    if (nome)
        expr += QStringLiteral(" COLLATE WIN_PTBR");
    return leClientes(c, kSelect + QStringLiteral(" AND ") + expr + QStringLiteral(" LIKE :P ORDER BY ") + coluna(campo),
                      {{QStringLiteral("OCULTO"), oculto(idOculto)}, {QStringLiteral("P"), padrao}});
}

// Unlike busca, this comparison is case-sensitive. An empty text matches the first row, so it
// returns 0 unless the vector is empty.
int localiza(const std::vector<Cliente>& clientes, Campo campo, const QString& texto)
{
    for (size_t i = 0; i < clientes.size(); ++i)
        if (valorDe(clientes[i], campo).startsWith(texto))
            return int(i);
    return -1;
}

QString FormataCpfCnpj(const QString& cnpjCpf)
{
    const QString t = cnpjCpf.trimmed();
    if (t.contains(u'/'))
        return cnpjCpf;
    // The length is measured on the trimmed text, but a value that gets no mask goes back exactly
    // as received, spaces included.
    if (t.size() == 11)
        return Geral::formataCPF(t);
    if (t.size() == 14)
        return Geral::formatacnpj(t);
    return cnpjCpf;
}

QString TextoGrupoeSocial(const QVariant& grupo)
{
    // NULL and text that is not a number both become 0 and end as undefined. A 3 gives "GRUPO 3",
    // a 5 gives an empty string.
    const int g = grupo.isNull() ? 0 : grupo.toInt();
    if (g <= 0)
        return QStringLiteral("NÃO DEFINIDO");
    return g <= 4 ? QStringLiteral("GRUPO %1").arg(g) : QString();
}

std::vector<Medico> medicos(zk::data::Connection& c)
{
    std::vector<Medico> r;
    // The IS NULL test is needed because INATIVO <> 1 is not true for NULL in SQL, and physicians
    // without the flag would drop out of the list.
    for (const QSqlRecord& l : Sql::rows(c, QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) "
                                                           "AND TIPO IN ('M', 'P') ORDER BY NOME")))
        r.push_back({l.value(0).toInt(), l.value(1).toString().trimmed()});
    return r;
}

// The vector comes ordered by name, so the first match is also the first in that order; upper and
// lower case must agree.
int localiza(const std::vector<Medico>& medicos, const QString& texto)
{
    for (size_t i = 0; i < medicos.size(); ++i)
        if (medicos[i].nome.startsWith(texto))
            return int(i);
    return -1;
}

void GravaClienteAtual(zk::data::Connection& c, int idEmpresa, int idUsuario, int idCliente)
{
    gravaParametro(c, QStringLiteral("CLIENTE_ATUAL"), idEmpresa, idUsuario, idCliente);
}

void GravaMedicoAtual(zk::data::Connection& c, int idEmpresa, int idUsuario, int idMedico)
{
    gravaParametro(c, QStringLiteral("AGENDAMENTO_MEDICO_ATUAL"), idEmpresa, idUsuario, idMedico);
}

} // namespace Seletores
