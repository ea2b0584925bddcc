// The one postcode service: asked through the installation's address (a
// server of the test's own on 127.0.0.1) and turned into what an address
// block writes.
#include "core/Enderecos.h"
#include "ServicosFixture.h"
#include "platform/net/ServidorHttpTeste.h"
#include "support/InstalacaoGuard.h"

#include <gtest/gtest.h>

namespace {

class EnderecosTest : public zktest::ServicosTest { };

// The same body is served over HTTP in one test and parsed directly in the other. Its city name is
// in lower case while the CIDADES row is in upper case, so finding the city depends on a match
// that ignores case.
const QByteArray kSe
    = QByteArrayLiteral(R"({"cep":"01001-000","logradouro":"Praça da Sé","complemento":"lado ímpar","bairro":"Sé",)"
                        R"("localidade":"são josé do teste","uf":"SP","ibge":"3550308"})");

TEST_F(EnderecosTest, PerguntaAoServicoDaInstalacao)
{
    // The server answers by path alone: a known postcode, an unknown one reported with status 200
    // and an error body, and status 500 for everything else. The paths hold eight bare digits, so
    // "01001-000" has to lose its hyphen before it is asked, or it would land on the 500.
    zktest::ServidorHttpTeste srv([](const zktest::PedidoHttp& p) {
        if (p.caminho == QByteArray("/ws/01001000/json/"))
            return zktest::RespostaHttp { 200, kSe };
        if (p.caminho == QByteArray("/ws/99999999/json/"))
            return zktest::RespostaHttp { 200, QByteArrayLiteral(R"({"erro": true})") };
        return zktest::RespostaHttp { 500, {} };
    });
    zktest::InstalacaoGuard inst;
    // The address is set without a final slash; the one before the digits in "/ws/01001000/json/"
    // is added by the code under test.
    inst.define(QStringLiteral("EnderecoConsultaCEP"), srv.base() + QStringLiteral("ws"));
    const auto achados = Enderecos::busca(QStringLiteral("01001-000"));
    ASSERT_EQ(achados.size(), 1);
    EXPECT_EQ(achados[0].logradouro, QStringLiteral("Praça da Sé"));
    EXPECT_TRUE(Enderecos::busca(QStringLiteral("99999999")).isEmpty()); // unknown
    EXPECT_TRUE(Enderecos::busca(QStringLiteral("11111111")).isEmpty()); // the service failed
    EXPECT_TRUE(Enderecos::busca(QStringLiteral("0100")).isEmpty()); // not a postcode: not asked
    // One request each for 01001-000, 99999999 and 11111111. A second try after the 500, or a
    // request for "0100", would raise the count.
    EXPECT_EQ(srv.pedidos().size(), 3);
}

TEST_F(EnderecosTest, PreencheComOuSemCaixaDeComplemento)
{
    sql(QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990001, 'SP', 'SÃO JOSÉ DO TESTE')"));
    sql(QStringLiteral("INSERT INTO CIDADES (ID_CIDADE, ESTADO, NOME) VALUES (990002, 'RJ', 'OUTRA')"));
    // value(0) yields a default address if parsing gave an empty list, so a parsing failure shows
    // up in the expectations below instead of as an index out of range.
    const auto e = zk::net::CepServiceHttp::interpreta(kSe).value(0);

    struct Caso {
        const char* nome;
        Enderecos::Limites limites;
        QString logradouro, complemento, bairro;
    };
    // The limits are the lengths of street, complement and district, then whether there is a
    // complement box. Without a box the complement is joined to the street after a space; with
    // one, each text is cut to its own length: at 8, 4 and 1, "Praça da Sé" becomes "Praça da",
    // "lado ímpar" becomes "lado" and "Sé" becomes "S".
    const Caso casos[] = {
        { "sem caixa de complemento", { 100, 0, 50, false }, QStringLiteral("Praça da Sé lado ímpar"), {},
            QStringLiteral("Sé") },
        { "com caixa de complemento", { 100, 40, 50, true }, QStringLiteral("Praça da Sé"),
            QStringLiteral("lado ímpar"), QStringLiteral("Sé") },
        { "caixas curtas", { 8, 4, 1, true }, QStringLiteral("Praça da"), QStringLiteral("lado"), QStringLiteral("S") },
    };
    for (const Caso& c : casos) {
        const Enderecos::Preenchimento p = Enderecos::preenche(db(), e, c.limites);
        EXPECT_EQ(p.cep, QStringLiteral("01001000")) << c.nome;
        EXPECT_EQ(p.logradouro, c.logradouro) << c.nome;
        EXPECT_EQ(p.complemento, c.complemento) << c.nome;
        EXPECT_EQ(p.bairro, c.bairro) << c.nome;
        EXPECT_EQ(p.uf, QStringLiteral("SP")) << c.nome;
        EXPECT_EQ(p.cidade, 990001) << c.nome; // accent- and case-blind, in the state
    }
    // A street type given apart comes before the street.
    zk::net::Endereco tipo = e;
    tipo.tipoLogradouro = QStringLiteral("Rua");
    tipo.logradouro = QStringLiteral("Um");
    // The copy still carries "lado ímpar", but the limits declare a complement box, so it stays
    // out of the street and the result is just "Rua Um".
    EXPECT_EQ(Enderecos::preenche(db(), tipo, { 100, 40, 50, true }).logradouro, QStringLiteral("Rua Um"));
    // The same name in another state is another city.
    EXPECT_EQ(Enderecos::cidadePorNome(db(), QStringLiteral("SP"), QStringLiteral("outra")), 0);
    EXPECT_EQ(Enderecos::cidadePorNome(db(), QStringLiteral("RJ"), QStringLiteral("Outra")), 990002);
    EXPECT_EQ(Enderecos::nomeCidade(db(), 990002).value_or(QString()), QStringLiteral("OUTRA"));
    // An id with no row gives an empty optional, whereas a name that is not found gives the id 0.
    EXPECT_FALSE(Enderecos::nomeCidade(db(), 123456789).has_value());
}

} // namespace
