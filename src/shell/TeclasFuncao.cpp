/*
 * Small database reads and one date test, kept apart from the window so that results come back as
 * values and no message is shown here.
 */
#include "shell/TeclasFuncao.h"

#include "core/TabelaParametros.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace TeclasFuncao {

Avulso ClienteAvulso(zk::data::Connection& c)
{
    Avulso a;
    a.nome = ParametrosGerais::le(c).NOME_CLIENTE_SEM_CONTRATO().trimmed();
    // No name configured: the default Resultado, SemNome, is returned without querying CLIENTE.
    if (a.nome.isEmpty())
        return a;
    const auto r = Sql::rows(c, QStringLiteral("SELECT FIRST 1 ID_CLIENTE FROM CLIENTE WHERE RAZAO_SOCIAL = :R"),
        { { QStringLiteral("R"), a.nome } });
    if (r.empty()) {
        a.resultado = Avulso::Resultado::NaoEncontrado;
        return a;
    }
    a.resultado = Avulso::Resultado::Encontrado;
    a.idCliente = r.front().value(0).toInt();
    return a;
}

bool RotinaExpirada(const QDateTime& agora)
{
    // Midnight itself already counts as expired: 05/06/2020 23:59:59 gives false, 06/06/2020 00:00
    // gives true.
    return !(agora < QDateTime(QDate(2020, 6, 6), QTime(0, 0)));
}

int MedicoCoordenador(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    return ParametrosUsuario::le(c, idEmpresa, idUsuario).MEDICO_COORDENADOR();
}

} // namespace TeclasFuncao
