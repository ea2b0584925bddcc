/*
 * Prepares the filled medical-record form in three steps: the client's employees are loaded with
 * the texts the form shows, the screen's request is checked and reduced to a sorted choice, and
 * that choice is expanded into sheets. The last step takes the copy count and the order as the
 * check left them, so the check has to run first. Nothing is kept between calls: the caches of
 * cities and of risk agents live inside one call.
 */
#include "printing/FichaPreenchida.h"
#include "core/GeralTextos.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/Progresso.h"
#include "core/RegistryPesquisa.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "printing/FormulariosAvulsos.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace FichaPreenchida {

namespace Sql = zk::data::Sql;

const QStringList& tiposExame()
{
    static const QStringList t = { QString(), QStringLiteral("ADMISSIONAL"), QStringLiteral("PERIÓDICO"),
        QStringLiteral("MUDANÇA DE FUNÇÃO"), QStringLiteral("RETORNO AO TRABALHO"), QStringLiteral("DEMISSIONAL"),
        QStringLiteral("AVALIAÇÃO CLÍNICA"), QStringLiteral("ESPORÁDICOS") };
    return t;
}

QString tipoExameImpresso(int indice)
{
    // The index is a position in tiposExame(), so reordering that list would move this exception
    // to another type.
    if (indice == 3)
        return QStringLiteral("MUDANÇA DE RISCOS OCUPACIONAIS");
    // value() gives an empty text for an index outside the list, such as the -1 of a combo box
    // with nothing chosen.
    return tiposExame().value(indice);
}

QVector<Empregado> empregados(zk::data::Connection& c, int idCliente, const QDate& referencia)
{
    QVector<Empregado> r;
    QHash<QString, QString> cidades;
    for (const SelecaoEmpregados::Empregado& e : SelecaoEmpregados::empregados(c, idCliente)) {
        Empregado x;
        x.e = e;
        // The lookup takes both city and state, so both make the key: "12/SP" and "12/RJ" are two
        // entries.
        const QString chave = QString::number(e.naturalCidade) + QLatin1Char('/') + e.naturalEstado;
        if (!cidades.contains(chave))
            cidades.insert(chave, Geral::RetornaNomeCidade(c, e.naturalCidade, e.naturalEstado).trimmed());
        x.natural = cidades.value(chave) + QLatin1Char('-') + e.naturalEstado;
        if (!e.rg.isEmpty())
            x.rgCtps = Geral::JuntaPartes(e.rg, { { QStringLiteral("-"), e.rgOrgao }, { QStringLiteral("/"), e.rgEstado } });
        else if (!e.ctps.isEmpty())
            x.rgCtps = e.ctps + e.ctpsEstado;
        // Without a valid birth date the variant stays null, so a missing age is not mistaken for
        // 0 years.
        if (e.dataNascimento.isValid())
            x.idade = Geral::CalculaIdadeAnos(referencia, e.dataNascimento);
        r.push_back(x);
    }
    return r;
}

Escolha valida(const Pedido& p)
{
    if (p.carregados.isEmpty())
        throw zk::ValidationError(QStringLiteral("Arquivo vazio. Impressão impossível"));
    Escolha e;
    try {
        e.copias = FormulariosAvulsos::copias(p.copias);
    } catch (const zk::ValidationError& erro) {
        // Thrown again with the same message to attach the field of this screen.
        throw zk::ValidationError(erro.message(), QStringLiteral("edtQtdCopias"));
    }
    for (const Empregado& x : p.carregados)
        if (x.e.selecionado)
            e.escolhidos.push_back(x);
    if (e.escolhidos.isEmpty())
        throw zk::ValidationError(QStringLiteral("Você deve checar pelo menos um empregado"));
    if (p.cidade <= 0)
        throw zk::ValidationError(QStringLiteral("Favor informar a cidade."));
    // Stable, so employees whose names compare equal keep the order in which they were loaded.
    std::stable_sort(e.escolhidos.begin(), e.escolhidos.end(),
        [&](const Empregado& a, const Empregado& b) { return Geral::ComparaTexto(a.e.nome, b.e.nome) < 0; });
    return e;
}

Folhas folhas(
    zk::data::Connection& c, int idEmpresa, int idCliente, const Escolha& escolha, const zk::Progresso& progresso)
{
    Folhas r;
    QHash<int, QStringList> agentes;
    const int total = escolha.escolhidos.size();
    for (int i = 0; i < total; ++i) {
        const Empregado& x = escolha.escolhidos.at(i);
        Folha f;
        f.empregado = x;
        if (const auto g = Geral2::GrupoPCMSOEmpregado(c, idCliente, x.e.idSetor, x.e.idFuncao))
            f.idEscopo = g->idEscopo;
        // An empty list is stored too, so a group without agents is not queried again for its next
        // employee.
        if (f.idEscopo > 0 && !agentes.contains(f.idEscopo)) {
            QStringList l;
            for (const QSqlRecord& a : Sql::rows(c,
                     QStringLiteral("SELECT A.DESCRICAO FROM ESCOPO_RISCOS_AGENTES R JOIN AGENTE A ON A.ID_AGENTE = "
                                    "R.ID_AGENTE AND A.ID_EMPRESA = :E WHERE R.ID_ESCOPO = :G ORDER BY "
                                    "CAST(SUBSTRING(A.DESCRICAO FROM 1 FOR %1) AS VARCHAR(%1) CHARACTER SET WIN1252) "
                                    "COLLATE WIN_PTBR, A.ID_AGENTE")
                         .arg(RegistryPesquisa::kInicioTextoLongo),
                     { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("G"), f.idEscopo } }))
                l << a.value(0).toString().trimmed();
            agentes.insert(f.idEscopo, l);
        }
        // Group 0 is never stored, so an employee outside every group gets an empty list here.
        f.agentes = agentes.value(f.idEscopo);
        for (int k = 0; k < escolha.copias; ++k)
            r.folhas.push_back(f);
        // With 3 employees the progress goes 33, 66, 100.
        progresso.avanca((i + 1) * 100 / total);
        // A cancel seen after the last employee is not reported, since every sheet is already
        // there.
        if (progresso.cancelou() && i + 1 < total) {
            r.cancelado = true;
            break;
        }
    }
    return r;
}

} // namespace FichaPreenchida
