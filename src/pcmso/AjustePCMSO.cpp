#include "pcmso/AjustePCMSO.h"

#include "core/GeralDatas.h"
#include "core/GeralPCMSO.h"
#include "core/Progresso.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <vector>

namespace AjustePCMSO {

using zk::data::Connection;
using zk::data::Params;
namespace Sql = zk::data::Sql;

QDate RetDtProxPeriodico(const QString& periodicidade, const QDate& dataExame, const QDate& nascimento)
{
    if (!dataExame.isValid())
        return {};
    // QDate clamps a day the target month lacks to its last day.
    if (periodicidade == u"A")
        return dataExame.addYears(1);
    if (periodicidade == u"B")
        return dataExame.addYears(2);
    if (periodicidade == u"S")
        return dataExame.addMonths(6);
    if (periodicidade == u"T")
        return dataExame.addMonths(3);
    if (periodicidade == u"P") {
        const int idade = Geral::CalculaIdadeAnos(dataExame, nascimento);
        return dataExame.addYears(idade < 18 || idade > 45 ? 1 : 2);
    }
    return {};
}

namespace {

struct Ficha {
    int id;
    QDate exame;
    QDate nascimento;
};

// The records of the run's groups' sectors and functions, each once: the
// distinct sector and function pairs, then each pair's records (by the
// sector's index).
std::vector<Ficha> fichasDosGrupos(Connection& c, int idCliente, int anoBase)
{
    const std::vector<QSqlRecord> pares = Sql::rows(c,
        QStringLiteral("SELECT DISTINCT G.ID_SETOR, L.ID_FUNCAO FROM ESCOPO_PCMSO G JOIN ESCOPO_FUNCOES L ON "
                       "L.ID_ESCOPO = G.ID_ESCOPO WHERE :T = 1 OR (G.ID_CLIENTE = :C AND G.ANO_BASE = :A)"),
        { { QStringLiteral("T"), idCliente == 0 ? 1 : 0 }, { QStringLiteral("C"), idCliente },
            { QStringLiteral("A"), anoBase } });
    std::vector<Ficha> fichas;
    for (const QSqlRecord& par : pares) {
        QSqlQuery q = Sql::exec(c,
            QStringLiteral("SELECT F.ID_FICHA, F.DATA_EXAME, E.DATA_NASCIMENTO FROM FICHA_MEDICA F "
                           "LEFT JOIN EMPREGADO E ON E.CODIGO = F.ID_EMPREGADO "
                           "WHERE F.ID_SETOR = :S AND F.ID_FUNCAO = :F AND F.DATA_EXAME IS NOT NULL"),
            { { QStringLiteral("S"), par.value(0) }, { QStringLiteral("F"), par.value(1) } });
        while (Sql::next(c, q))
            fichas.push_back({ q.value(0).toInt(), q.value(1).toDate(), q.value(2).toDate() });
    }
    return fichas;
}

} // namespace

Resultado executa(Connection& c, const Parametros& p, const zk::Progresso& progresso)
{
    Resultado r;
    const zk::FimDoProgresso fim(progresso);
    zk::data::Transaction t(c);
    if (!p.periodicidade.isEmpty()) {
        progresso.mostra(QStringLiteral("Processando a periodicidade e recalculando o próximo periódico..."));
        progresso.avanca(0);
        const int anoBase = p.idCliente == 0 ? 0 : Geral2::UltimoAnoBase_PCMSO(c, p.idCliente).anoBase;
        const bool temAno = p.idCliente == 0 || anoBase != 0;
        if (temAno) {
            r.grupos = Sql::execAffected(c,
                QStringLiteral("UPDATE ESCOPO_PCMSO SET PERIODICIDADE_EXAME_CLINICO = :P "
                               "WHERE :T = 1 OR (ID_CLIENTE = :C AND ANO_BASE = :A)"),
                { { QStringLiteral("P"), p.periodicidade }, { QStringLiteral("T"), p.idCliente == 0 ? 1 : 0 },
                    { QStringLiteral("C"), p.idCliente }, { QStringLiteral("A"), anoBase } });
            const std::vector<Ficha> fichas = fichasDosGrupos(c, p.idCliente, anoBase);
            const QString update = QStringLiteral("UPDATE FICHA_MEDICA SET DATA_RETORNO = :R WHERE ID_FICHA = :I");
            int feitas = 0;
            for (const Ficha& f : fichas) {
                const QDate retorno = RetDtProxPeriodico(p.periodicidade, f.exame, f.nascimento);
                Sql::exec(c, update,
                    { { QStringLiteral("R"), retorno.isValid() ? QVariant(retorno.startOfDay()) : QVariant() },
                        { QStringLiteral("I"), f.id } });
                if (++feitas % 500 == 0)
                    progresso.avanca(int(qint64(feitas) * 100 / qint64(fichas.size())));
            }
            r.fichas = int(fichas.size());
        }
        progresso.avanca(100);
    }
    if (p.baixarExames) {
        progresso.mostra(QStringLiteral("Baixando exames complementares..."));
        progresso.avanca(0);
        r.exames = Sql::execAffected(c,
            QStringLiteral("UPDATE FICHA_MEDICA_EXAMES X SET RESULTADO = 'N', DATA_RESULTADO = X.DATA_MARCACAO "
                           "WHERE (X.RESULTADO IS NULL OR TRIM(X.RESULTADO) = '') AND (:T = 1 OR EXISTS "
                           "(SELECT 1 FROM FICHA_MEDICA F WHERE F.ID_FICHA = X.ID_FICHA AND F.ID_CLIENTE = :C))"),
            { { QStringLiteral("T"), p.idCliente == 0 ? 1 : 0 }, { QStringLiteral("C"), p.idCliente } });
        progresso.avanca(100);
    }
    t.commit();
    return r;
}

} // namespace AjustePCMSO
