#include "catalogues/SubstituicaoExames.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace SubstituicaoExames {

using zk::data::Sql::exec;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

bool ha(zk::data::Connection& c, const QString& sql, const zk::data::Params& p)
{
    return value(c, sql, p).isValid();
}

QString simNao(bool b)
{
    return b ? QStringLiteral("Sim") : QStringLiteral("Não");
}

} // namespace

Usos usos(zk::data::Connection& c, const QString& codigo, int idEmpresa)
{
    const zk::data::Params p = { { QStringLiteral("C"), codigo } };
    Usos u;
    u.agentes = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENTE_EXAMES WHERE ID_EXAME = :C"), p);
    u.examesPadrao = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM EXAMES_PADRAO WHERE ID_EMPRESA = :E AND CODIGO = :C"),
        { { QStringLiteral("C"), codigo }, { QStringLiteral("E"), idEmpresa } });
    u.formatacao = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM ESCOPO_EXAMES WHERE ID_EXAME = :C"), p);
    u.itensContratos = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM CONTRATOS_SERV_ITENS WHERE CODIGO = :C"), p);
    u.fichas = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM FICHA_MEDICA_EXAMES WHERE ID_EXAME = :C"), p);
    u.agendamentos = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENDAMENTO WHERE CODIGO_TIPO_EXAME = :C"), p);
    u.tabelaPrecoAvulso = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM AVULSO_TABELA_PRECO WHERE ID_EXAME = :C"), p);
    u.valoresAvulso = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM AVULSO_VALORES WHERE ID_EXAME = :C"), p);
    return u;
}

QString textoUsos(const Usos& u)
{
    return QStringLiteral("Este exame está lançado em:\n"
                          "Formatação: %1\n"
                          "Exames Padrão: %2\n"
                          "Fichas Médicas: %3\n"
                          "Itens de Contratos: %4\n"
                          "Exames em Agentes: %5\n"
                          "Agendamentos: %6\n"
                          "Tabela de Preços de Avulsos: %7\n"
                          "Valores Alterados de Avulsos: %8\n"
                          "Você poderá substituir o código destes exames por um outro e então eliminá-lo.")
        .arg(simNao(u.formatacao), simNao(u.examesPadrao), simNao(u.fichas), simNao(u.itensContratos),
            simNao(u.agentes), simNao(u.agendamentos), simNao(u.tabelaPrecoAvulso), simNao(u.valoresAvulso));
}

void elimina(zk::data::Connection& c, int idEmpresa, const QString& codigo)
{
    zk::data::Transaction t(c);
    if (const Usos u = usos(c, codigo, idEmpresa); u.algum())
        throw zk::Error(textoUsos(u));
    exec(c, QStringLiteral("DELETE FROM TIPO_EXAME WHERE ID_EMPRESA = :E AND CODIGO = :C"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), codigo } });
    t.commit();
}

void primeiraEtapa(zk::data::Connection& c, const QString& origem, const QString& destino)
{
    const zk::data::Params p = { { QStringLiteral("O"), origem }, { QStringLiteral("D"), destino } };
    zk::data::Transaction t(c);
    // Each table: the origin rows whose owner already holds the destination
    // go first, then the rest take the destination code.
    exec(c,
        QStringLiteral("DELETE FROM AGENTE_EXAMES A WHERE A.ID_EXAME = :O AND EXISTS (SELECT 1 FROM AGENTE_EXAMES B "
                       "WHERE B.ID_EMPRESA = A.ID_EMPRESA AND B.ID_RISCO = A.ID_RISCO AND B.ID_AGENTE = A.ID_AGENTE "
                       "AND B.ID_EXAME = :D)"),
        p);
    exec(c, QStringLiteral("UPDATE AGENTE_EXAMES SET ID_EXAME = :D WHERE ID_EXAME = :O"), p);
    exec(c,
        QStringLiteral("DELETE FROM EXAMES_PADRAO A WHERE A.CODIGO = :O AND EXISTS (SELECT 1 FROM EXAMES_PADRAO B "
                       "WHERE B.ID_EMPRESA = A.ID_EMPRESA AND B.CODIGO = :D)"),
        p);
    exec(c, QStringLiteral("UPDATE EXAMES_PADRAO SET CODIGO = :D WHERE CODIGO = :O"), p);
    exec(c,
        QStringLiteral("DELETE FROM ESCOPO_EXAMES A WHERE A.ID_EXAME = :O AND EXISTS (SELECT 1 FROM ESCOPO_EXAMES B "
                       "WHERE B.ID_ESCOPO = A.ID_ESCOPO AND B.ID_EXAME = :D)"),
        p);
    exec(c, QStringLiteral("UPDATE ESCOPO_EXAMES SET ID_EXAME = :D WHERE ID_EXAME = :O"), p);
    // The same scope for the contract items' clean-up and rewrite: every
    // company, each contract service on its own.
    exec(c,
        QStringLiteral("DELETE FROM CONTRATOS_SERV_ITENS A WHERE A.CODIGO = :O AND EXISTS (SELECT 1 FROM "
                       "CONTRATOS_SERV_ITENS B WHERE B.ID_EMPRESA = A.ID_EMPRESA AND B.ID_CONTRATO = A.ID_CONTRATO "
                       "AND B.ID_SERVICO = A.ID_SERVICO AND B.CODIGO = :D)"),
        p);
    exec(c, QStringLiteral("UPDATE CONTRATOS_SERV_ITENS SET CODIGO = :D WHERE CODIGO = :O"), p);
    exec(c, QStringLiteral("UPDATE AGENDAMENTO SET CODIGO_TIPO_EXAME = :D WHERE CODIGO_TIPO_EXAME = :O"), p);
    exec(c,
        QStringLiteral("DELETE FROM AVULSO_TABELA_PRECO A WHERE A.ID_EXAME = :O AND EXISTS (SELECT 1 FROM "
                       "AVULSO_TABELA_PRECO B WHERE B.ID_CLIENTE_AVULSO = A.ID_CLIENTE_AVULSO AND B.ID_EXAME = :D)"),
        p);
    exec(c, QStringLiteral("UPDATE AVULSO_TABELA_PRECO SET ID_EXAME = :D WHERE ID_EXAME = :O"), p);
    t.commit();
}

QList<FichaReparar> segundaEtapa(zk::data::Connection& c, const QString& origem, const QString& destino)
{
    const zk::data::Params p = { { QStringLiteral("O"), origem }, { QStringLiteral("D"), destino } };
    QList<FichaReparar> lista;
    for (const QSqlRecord& r : rows(c,
             QStringLiteral("SELECT DISTINCT F.ID_FICHA, F.ID_CLIENTE, F.ID_EMPREGADO, F.DATA_EXAME, C.RAZAO_SOCIAL, "
                            "E.NOME FROM FICHA_MEDICA_EXAMES D "
                            "JOIN FICHA_MEDICA_EXAMES O ON O.ID_FICHA = D.ID_FICHA AND O.ID_EXAME = :O "
                            "JOIN FICHA_MEDICA F ON F.ID_FICHA = D.ID_FICHA "
                            "LEFT JOIN CLIENTE C ON C.ID_CLIENTE = F.ID_CLIENTE "
                            "LEFT JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO "
                            "WHERE D.ID_EXAME = :D ORDER BY 5, 6"),
             p)) {
        FichaReparar f;
        f.idFicha = r.value(0).toInt();
        f.idCliente = r.value(1).toInt();
        f.idEmpregado = r.value(2).toInt();
        f.dataExame = r.value(3).toDate();
        f.razaoSocial = r.value(4).toString();
        f.nome = r.value(5).toString();
        lista << f;
    }
    if (!lista.isEmpty())
        return lista;
    zk::data::Transaction t(c);
    exec(c, QStringLiteral("UPDATE FICHA_MEDICA_EXAMES SET ID_EXAME = :D WHERE ID_EXAME = :O"), p);
    // A value altered on a record follows its exam; one already given to the
    // destination exam of the same record wins.
    exec(c,
        QStringLiteral("DELETE FROM AVULSO_VALORES A WHERE A.ID_EXAME = :O AND EXISTS (SELECT 1 FROM AVULSO_VALORES B "
                       "WHERE B.ID_CLIENTE = A.ID_CLIENTE AND B.ID_EMPREGADO = A.ID_EMPREGADO AND B.ID_FICHA = "
                       "A.ID_FICHA AND B.ID_EXAME = :D)"),
        p);
    exec(c, QStringLiteral("UPDATE AVULSO_VALORES SET ID_EXAME = :D WHERE ID_EXAME = :O"), p);
    t.commit();
    return lista;
}

} // namespace SubstituicaoExames
