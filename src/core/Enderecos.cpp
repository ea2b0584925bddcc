/*
 * Looks up addresses by postcode and fits a found address to what an address block can hold. A
 * search goes to the service kept in one process-wide slot, or, while that slot is empty, to an
 * HTTP service built for that single call. The chosen answer then passes through preenche, which
 * trims and cuts its texts and asks the CIDADES table for the city code. The slot is plain shared
 * state without a lock, so swapping the service and searching belong on one thread.
 */
#include "core/Enderecos.h"

#include "core/Instalacao.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

using zk::data::Connection;
namespace Sql = zk::data::Sql;

namespace Enderecos {

namespace {
// Returned by reference so that usaServico can replace the pointer itself. It starts as null,
// which busca reads as "use the web service".
std::unique_ptr<zk::net::CepService>& servicoAtual()
{
    static std::unique_ptr<zk::net::CepService> s;
    return s;
}

QString limita(const QString& s, int tamanho)
{
    return tamanho > 0 && s.size() > tamanho ? s.left(tamanho) : s;
}

// Blank parts are dropped before joining, so a missing street type leaves no leading space: {"", "
// Tal "} gives "Tal".
QString junta(const QStringList& partes)
{
    QStringList r;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty())
            r << p.trimmed();
    return r.join(QLatin1Char(' '));
}
} // namespace

const QStringList& estados()
{
    static const QStringList e = { QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"),
        QStringLiteral("AP"), QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"),
        QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"),
        QStringLiteral("RJ"), QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"),
        QStringLiteral("SC"), QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO") };
    return e;
}

QString enderecoConsultaCEP()
{
    return Instalacao::valor(QStringLiteral("EnderecoConsultaCEP"), QStringLiteral("https://viacep.com.br/ws/"));
}

std::unique_ptr<zk::net::CepService> usaServico(std::unique_ptr<zk::net::CepService> servico)
{
    // The old service is moved out first, because the assignment below would otherwise destroy it.
    // The caller becomes its owner and can put it back later.
    std::unique_ptr<zk::net::CepService> antes = std::move(servicoAtual());
    servicoAtual() = std::move(servico);
    return antes;
}

QList<zk::net::Endereco> busca(const QString& cep)
{
    if (servicoAtual())
        return servicoAtual()->busca(cep);
    // Read each time, so a changed installation setting applies at once.
    zk::net::CepServiceHttp http(enderecoConsultaCEP());
    return http.busca(cep);
}

Preenchimento preenche(Connection& c, const zk::net::Endereco& e, const Limites& l)
{
    Preenchimento p;
    for (QChar ch : e.cep)
        if (ch.isDigit())
            p.cep += ch;
    const QString rua = junta({ e.tipoLogradouro, e.logradouro });
    if (l.temComplemento) {
        p.logradouro = limita(rua, l.logradouro);
        p.complemento = limita(e.complemento.trimmed(), l.complemento);
    } else {
        // Street and complement are joined before the cut, so a long street pushes the complement
        // out of the box.
        p.logradouro = limita(junta({ rua, e.complemento }), l.logradouro);
    }
    p.bairro = limita(e.bairro.trimmed(), l.bairro);
    p.uf = e.uf.trimmed().toUpper();
    p.cidade = cidadePorNome(c, p.uf, e.municipio);
    return p;
}

int cidadePorNome(Connection& c, const QString& uf, const QString& nome)
{
    if (uf.trimmed().isEmpty() || nome.trimmed().isEmpty())
        return 0;
    // The name is cut to 60 characters because a longer one would make the CAST fail. With
    // duplicate names the lowest ID_CIDADE wins, so the answer is repeatable.
    const QVariant id = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_CIDADE FROM CIDADES WHERE ESTADO = :UF AND "
                       "UPPER(NOME) COLLATE WIN_PTBR = CAST(:NOME AS VARCHAR(60)) "
                       "ORDER BY ID_CIDADE"),
        { { QStringLiteral("UF"), uf.trimmed().toUpper() },
            { QStringLiteral("NOME"), nome.trimmed().toUpper().left(60) } });
    return id.isValid() ? id.toInt() : 0;
}

std::optional<QString> nomeCidade(Connection& c, int idCidade)
{
    // Reading rows rather than a single value keeps an unregistered code (nullopt) apart from a
    // registered city whose name is blank.
    const auto r = Sql::rows(
        c, QStringLiteral("SELECT NOME FROM CIDADES WHERE ID_CIDADE = :C"), { { QStringLiteral("C"), idCidade } });
    if (r.empty())
        return std::nullopt;
    return r.front().value(0).toString().trimmed();
}

QString estadoCidade(Connection& c, int idCidade)
{
    if (idCidade <= 0)
        return {};
    return Sql::value(
        c, QStringLiteral("SELECT ESTADO FROM CIDADES WHERE ID_CIDADE = :C"), { { QStringLiteral("C"), idCidade } })
        .toString()
        .trimmed();
}

} // namespace Enderecos
