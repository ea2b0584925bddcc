#include "printing/AsoExterno.h"

#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace AsoExterno {

namespace {

QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

QVector<Empregado> empregados(zk::data::Connection& c, Modo modo, int idClienteOuHolding)
{
    QVector<Empregado> r;
    const QString filtro
        = modo == Modo::Holding ? QStringLiteral("C.ID_HOLDING = :K") : QStringLiteral("C.ID_CLIENTE = :K");
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT E.CODIGO, E.ID_CLIENTE, E.CODIGO_SETOR, E.CODIGO_FUNCAO, E.NOME FROM EMPREGADO E "
                            "JOIN CLIENTE C ON C.ID_CLIENTE = E.ID_CLIENTE WHERE E.DEMITIDO IS NULL AND "
                            "C.ATIVO = 'S' AND ")
                 + filtro + QStringLiteral(" ORDER BY E.NOME, E.CODIGO"),
             { { QStringLiteral("K"), idClienteOuHolding } }))
        r.push_back(
            { l.value(0).toInt(), l.value(1).toInt(), l.value(2).toInt(), l.value(3).toInt(), txt(l.value(4)), true });
    return r;
}

QString textoEncontrados(int quantidade)
{
    if (quantidade <= 0)
        return QStringLiteral("nenhum registro encontrado.");
    if (quantidade == 1)
        return QStringLiteral("1 registro encontrado.");
    return QString::number(quantidade) + QStringLiteral(" registros encontrados.");
}

QVector<Empregado> valida(const Pedido& p)
{
    if (p.modo == Modo::Holding && p.holdingOuClienteVazio)
        throw zk::ValidationError(
            QStringLiteral("Holding não cadastrada ou cliente da Holding selecionada inexistente"));
    if (p.carregados.isEmpty())
        throw zk::ValidationError(QStringLiteral("Arquivo vazio. Impressão impossível"));
    if (p.calcularProxPeriodico && !p.dataExame.isValid())
        throw zk::ValidationError(QStringLiteral("Você selecionou calcular e imprimir o próximo periódico. \nAssim "
                                                 "sendo, é necessário preencher a Data do Exame"));
    if (p.cidade <= 0)
        throw zk::ValidationError(QStringLiteral("Favor informar a cidade."));
    QVector<Empregado> sel;
    for (const Empregado& e : p.carregados)
        if (e.selecionado)
            sel.push_back(e);
    if (sel.isEmpty())
        throw zk::ValidationError(QStringLiteral("Selecione pelo menos um empregado"));
    std::stable_sort(sel.begin(), sel.end(), [](const Empregado& a, const Empregado& b) { return a.nome < b.nome; });
    return sel;
}

Grade grade(zk::data::Connection& c, int idEmpresa, const QVector<Empregado>& selecionados,
    const ExamesDevidos::Opcoes& o, const ExamesDevidos::Parametros& p, Modo modo)
{
    Grade g;
    QHash<int, QStringList> devidos; // the due exam codes of each employee
    QHash<int, QSqlRecord> clientes;
    // Step 1: every scope exam of each employee's group.
    for (const Empregado& e : selecionados) {
        const auto grupo = Geral2::GrupoPCMSOEmpregado(c, e.idCliente, e.idSetor, e.idFuncao);
        if (!grupo || grupo->idEscopo == 0)
            continue;
        if (!clientes.contains(e.idCliente)) {
            const auto rs
                = Sql::rows(c, QStringLiteral("SELECT RAZAO_SOCIAL, CNPJ_CPF FROM CLIENTE WHERE ID_CLIENTE = :C"),
                    { { QStringLiteral("C"), e.idCliente } });
            clientes.insert(e.idCliente, rs.empty() ? QSqlRecord() : rs.front());
        }
        const QSqlRecord& cli = clientes[e.idCliente];
        const QString descFuncao = Geral::RetornaDescFuncao(c, e.idCliente, e.idFuncao);
        const QString descSetor = Geral::RetornaDescSetor(c, e.idCliente, e.idSetor);
        QSet<QString> vistos;
        for (const QSqlRecord& x : Sql::rows(c,
                 QStringLiteral("SELECT X.ID_EXAME, (SELECT FIRST 1 T.DESCRICAO FROM TIPO_EXAME T WHERE T.ID_EMPRESA = "
                                ":M AND T.CODIGO = X.ID_EXAME) FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = :E ORDER BY "
                                "X.ID_EXAME"),
                 { { QStringLiteral("E"), grupo->idEscopo }, { QStringLiteral("M"), idEmpresa } })) {
            const QString codigo = txt(x.value(0));
            const QString desc = txt(x.value(1));
            if (desc.isEmpty() || vistos.contains(codigo))
                continue;
            vistos.insert(codigo);
            g.exames.push_back({ e.idEmpregado, e.idCliente, e.idSetor, e.idFuncao, grupo->idEscopo, codigo,
                txt(cli.value(0)), txt(cli.value(1)), e.nome, desc, descFuncao, descSetor });
        }
        devidos.insert(
            e.idEmpregado, ExamesDevidos::listaDevida(c, grupo->idEscopo, o, p, e.idEmpregado, e.idCliente).codigos);
    }
    // Steps 2 and 3: the first 18 distinct descriptions, then alphabetical.
    for (const LinhaExame& l : g.exames)
        if (g.colunas.size() < kColunasGrade && !g.colunas.contains(l.descExame))
            g.colunas << l.descExame;
    std::stable_sort(g.colunas.begin(), g.colunas.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Step 4: one listing row per client and employee, marked by exam code.
    for (const LinhaExame& l : g.exames) {
        auto it = std::find_if(g.listagem.begin(), g.listagem.end(),
            [&](const LinhaListagem& x) { return x.idEmpregado == l.idEmpregado && x.razaoSocial == l.razaoSocial; });
        if (it == g.listagem.end()) {
            g.listagem.push_back({ l.idEmpregado, l.razaoSocial, l.cnpj, l.nome, l.descFuncao, l.descSetor, {} });
            it = g.listagem.end() - 1;
        }
        const qsizetype col = g.colunas.indexOf(l.descExame);
        if (col >= 0 && devidos.value(l.idEmpregado).contains(l.idExame))
            it->marcas[col] = true;
    }
    std::stable_sort(g.listagem.begin(), g.listagem.end(), [modo](const LinhaListagem& a, const LinhaListagem& b) {
        if (modo == Modo::Cliente && a.razaoSocial != b.razaoSocial)
            return a.razaoSocial < b.razaoSocial;
        return a.nome < b.nome;
    });
    return g;
}

} // namespace AsoExterno
