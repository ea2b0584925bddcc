#include "core/ListaChamada.h"

#include "core/Aguarde.h"
#include "core/ServicosSql.h"
#include "platform/common/Error.h"
#include "platform/data/Transaction.h"

#include <QSet>

namespace Sql = zk::data::Sql;
using namespace Geral::servicos;

namespace Geral {

void ProcessaListaChamada(zk::data::Connection& c, const QDate& dia, bool listaGerenciada)
{
    Geral::Aguarde(QStringLiteral("Processando Lista de Atendimento..."));
    try {
        zk::data::Transaction t(c);
        const int gerenciar = inteiroDe(parametrosGerais(c).value(QStringLiteral("GERENCIAR_LISTA_ATENDIMENTO")));
        const bool soProntos = gerenciar > 0 && !listaGerenciada;
        Sql::exec(c, QStringLiteral("DELETE FROM LISTA_CHAMADA WHERE DATA_EXAME = :D"), {{QStringLiteral("D"), dia}});
        // The record's moment may carry a time of day.
        const auto fichas = Sql::rows(
            c,
            QStringLiteral("SELECT ID_FICHA, ID_CLIENTE, ID_CLIENTE_AVULSO, ID_EMPREGADO, TIPO_EXAME, "
                           "ID_MEDICO_EXAMINADOR, HORA_EXAME, ID_ATENDENTE, STATUS_ATENDIDO, HORA_CADASTRO, "
                           "HORA_ATENDIMENTO, HORA_A_LIBERAR_ASO, PRONTO_PARA_ATENDIMENTO FROM FICHA_MEDICA "
                           "WHERE DATA_EXAME >= :INI AND DATA_EXAME < :FIM ORDER BY ID_FICHA"),
            {{QStringLiteral("INI"), QDateTime(dia, QTime(0, 0))},
             {QStringLiteral("FIM"), QDateTime(dia.addDays(1), QTime(0, 0))}});
        QSet<QString> naLista;
        const qsizetype total = fichas.size();
        for (qsizetype i = 0; i < total; ++i) {
            const QSqlRecord& f = fichas[i];
            const QString tipo = textoDe(f.value(QStringLiteral("TIPO_EXAME")));
            const QString chave = f.value(QStringLiteral("ID_CLIENTE")).toString() + u'|'
                                  + f.value(QStringLiteral("ID_EMPREGADO")).toString() + u'|' + tipo;
            const int pronto = inteiroDe(f.value(QStringLiteral("PRONTO_PARA_ATENDIMENTO")));
            if (!naLista.contains(chave) && (!soProntos || pronto > 0)) {
                Sql::exec(c,
                          QStringLiteral("INSERT INTO LISTA_CHAMADA (ID_CHAMADA, ID_CLIENTE, ID_CLIENTE_AVULSO, "
                                         "ID_EMPREGADO, DATA_EXAME, TIPO_DE_EXAME, ID_MEDICO, ID_FICHA, HORA, "
                                         "ID_USUARIO, ATENDIDO, HORA_CADASTRO, HORA_ATENDIMENTO, HORA_A_LIBERAR_ASO, "
                                         "PRONTO_PARA_ATENDIMENTO) VALUES (NEXT VALUE FOR CODIGO_CHAMADA, :CLI, :AV, "
                                         ":EMP, :DATA, :TIPO, :MED, :FIC, :HORA, :USU, :ATE, :HCAD, :HATE, :HLIB, "
                                         ":PRONTO)"),
                          {{QStringLiteral("CLI"), f.value(QStringLiteral("ID_CLIENTE"))},
                           {QStringLiteral("AV"), f.value(QStringLiteral("ID_CLIENTE_AVULSO"))},
                           {QStringLiteral("EMP"), f.value(QStringLiteral("ID_EMPREGADO"))},
                           {QStringLiteral("DATA"), dia},
                           {QStringLiteral("TIPO"), tipo},
                           {QStringLiteral("MED"), f.value(QStringLiteral("ID_MEDICO_EXAMINADOR"))},
                           {QStringLiteral("FIC"), f.value(QStringLiteral("ID_FICHA"))},
                           {QStringLiteral("HORA"), f.value(QStringLiteral("HORA_EXAME"))},
                           {QStringLiteral("USU"), f.value(QStringLiteral("ID_ATENDENTE"))},
                           {QStringLiteral("ATE"), f.value(QStringLiteral("STATUS_ATENDIDO"))},
                           {QStringLiteral("HCAD"), f.value(QStringLiteral("HORA_CADASTRO"))},
                           {QStringLiteral("HATE"), f.value(QStringLiteral("HORA_ATENDIMENTO"))},
                           {QStringLiteral("HLIB"), f.value(QStringLiteral("HORA_A_LIBERAR_ASO"))},
                           {QStringLiteral("PRONTO"), pronto == 1 ? 1 : 0}});
                naLista.insert(chave);
            }
            Geral::AguardeProgresso(int(i * 100 / total));
        }
        t.commit();
        Geral::Aguarde(QString());
    } catch (const zk::Error&) {
        Geral::Aguarde(QString());
        throw zk::Error(QStringLiteral("Não foi possível criar a Lista de Atendimento.\nTente novamente, persistindo o "
                                       "erro consulte o administrador do sistema."));
    }
}

void ProcessaEtiquetaAdmissional(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    Sql::exec(c,
              QStringLiteral("MERGE INTO ETIQUETAS_ADMISSIONAL e USING RDB$DATABASE r "
                             "ON e.ID_EMPREGADO = :EMP AND e.ID_CLIENTE = :CLI "
                             "WHEN NOT MATCHED THEN INSERT (ID_EMPREGADO, ID_CLIENTE) VALUES (:EMP, :CLI)"),
              {{QStringLiteral("EMP"), idEmpregado}, {QStringLiteral("CLI"), idCliente}});
}

} // namespace Geral
