#include "pcmso/ListagemFormatacao.h"

#include "platform/data/Sql.h"

#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <tuple>

namespace Sql = zk::data::Sql;

namespace ListagemFormatacao {

QString textoPeriodicidade(const QString& codigo)
{
    const QString c = codigo.trimmed().toUpper();
    if (c == QLatin1String("A"))
        return QStringLiteral("Anual");
    if (c == QLatin1String("S"))
        return QStringLiteral("Semestral");
    if (c == QLatin1String("T"))
        return QStringLiteral("Trimestral");
    if (c == QLatin1String("P"))
        return QStringLiteral("Por faixa etária");
    if (c == QLatin1String("B"))
        return QStringLiteral("Bianual");
    return {};
}

QVector<Linha> linhas(zk::data::Connection& c, const Filtro& f)
{
    const bool todosClientes = f.agrupamento == ExamesPorExame;
    // The sector box is hidden for the exam groupings: no sector filter there.
    const bool comSetor = f.agrupamento <= FuncaoSetor && f.idSetor > 0;
    QVector<Linha> out;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT G.ID_CLIENTE, G.ID_SETOR, L.ID_FUNCAO, G.ID_ESCOPO, C.RAZAO_SOCIAL, S.DESCRICAO, "
                            "F.DESCRICAO, G.DESCRICAO, G.PERIODICIDADE_EXAME_CLINICO, "
                            "(SELECT COUNT(*) FROM ESCOPO_RISCOS_AGENTES A WHERE A.ID_ESCOPO = G.ID_ESCOPO), "
                            "(SELECT COUNT(*) FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = G.ID_ESCOPO) "
                            "FROM ESCOPO_PCMSO G JOIN ESCOPO_FUNCOES L ON L.ID_ESCOPO = G.ID_ESCOPO "
                            "JOIN CLIENTE_SETOR S ON S.ID_CLIENTE = G.ID_CLIENTE AND S.CODIGO = G.ID_SETOR "
                            "LEFT JOIN CLIENTE_FUNCAO F ON F.CODIGO = L.ID_FUNCAO "
                            "LEFT JOIN CLIENTE C ON C.ID_CLIENTE = G.ID_CLIENTE "
                            "WHERE G.ID_ESCOPO > 0 AND G.ANO_BASE = :A AND (S.DESATIVADO IS NULL OR S.DESATIVADO < 1) "
                            "AND (:TODOS = 1 OR G.ID_CLIENTE = :C) AND (:S <= 0 OR G.ID_SETOR = :S)"),
             { { QStringLiteral("A"), f.anoBase }, { QStringLiteral("TODOS"), todosClientes ? 1 : 0 },
                 { QStringLiteral("C"), f.idCliente }, { QStringLiteral("S"), comSetor ? f.idSetor : 0 } })) {
        Linha l;
        l.idCliente = r.value(0).toInt();
        l.idSetor = r.value(1).toInt();
        l.idFuncao = r.value(2).toInt();
        l.idEscopo = r.value(3).toInt();
        l.razaoSocial = r.value(4).toString().trimmed();
        l.descSetor = r.value(5).toString().trimmed();
        l.descFuncao = r.value(6).toString().trimmed();
        l.descFormat = r.value(7).toString().trimmed();
        l.periodicidade = textoPeriodicidade(r.value(8).toString());
        l.riscos = r.value(9).toInt() > 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
        l.complementares = r.value(10).toInt() > 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
        out << l;
    }
    auto chave = [&](const Linha& l) {
        switch (f.agrupamento) {
        case FormatacaoSetor:
            return std::tuple(l.razaoSocial, l.descFormat, l.descSetor, l.descFuncao, l.idEscopo, l.idFuncao);
        case FuncaoSetor:
            return std::tuple(l.razaoSocial, l.descFuncao, l.descFormat, l.descSetor, l.idEscopo, l.idFuncao);
        default:
            return std::tuple(l.razaoSocial, l.descSetor, l.descFormat, l.descFuncao, l.idEscopo, l.idFuncao);
        }
    };
    std::stable_sort(out.begin(), out.end(), [&](const Linha& a, const Linha& b) { return chave(a) < chave(b); });
    return out;
}

Quantitativo quantitativo(zk::data::Connection& c, const QVector<Linha>& linhas)
{
    Quantitativo q;
    QSet<int> vistos;
    for (const Linha& l : linhas) {
        ++q.totalFuncoes;
        if (vistos.contains(l.idEscopo))
            continue;
        vistos.insert(l.idEscopo);
        QuantitativoGrupo g;
        g.idEscopo = l.idEscopo;
        g.empregados = Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM EMPREGADO E WHERE E.ID_CLIENTE = :C AND E.CODIGO_SETOR = :S AND "
                           "E.CODIGO_FUNCAO IN (SELECT L.ID_FUNCAO FROM ESCOPO_FUNCOES L WHERE L.ID_ESCOPO = :G) "
                           "AND (E.DEMITIDO IS NULL OR TRIM(E.DEMITIDO) = '')"),
            { { QStringLiteral("C"), l.idCliente }, { QStringLiteral("S"), l.idSetor },
                { QStringLiteral("G"), l.idEscopo } })
                           .toInt();
        QSet<QString> exames;
        for (const QSqlRecord& x : Sql::rows(c,
                 QStringLiteral("SELECT X.ID_EXAME, T.DESCRICAO FROM ESCOPO_EXAMES X LEFT JOIN TIPO_EXAME T ON "
                                "T.CODIGO = X.ID_EXAME AND T.ID_EMPRESA = 1 WHERE X.ID_ESCOPO = :G ORDER BY "
                                "T.DESCRICAO, X.ID_EXAME"),
                 { { QStringLiteral("G"), l.idEscopo } })) {
            const QString codigo = x.value(0).toString().trimmed();
            if (exames.contains(codigo))
                continue;
            exames.insert(codigo);
            g.exames << ExameGrupo { codigo, x.value(1).toString().trimmed() };
        }
        q.totalExames += int(g.exames.size());
        q.totalEmpregados += g.empregados;
        q.grupos << g;
    }
    return q;
}

} // namespace ListagemFormatacao
