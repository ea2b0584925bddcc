/*
 * Sets up pickers over lookup tables: each class fills a SeletorESocial::Tabela and hands it to
 * the base constructor, adding no behaviour of its own. Tables with the plain code and description
 * columns share the helper codigos; countries, cities and worker categories describe theirs in a
 * lambda. TabelasESocial::registra ties each class to its key and has to run before a picker is
 * opened by that key.
 */
#include "esocial/screens/TabelasESocial.h"

#include "core/screens/FabricaTela.h"
#include "core/screens/chaves/ChavesESocial.h"

namespace {

using Tabela = SeletorESocial::Tabela;

// Describes a table whose columns are named CODIGO and DESCRICAO; fields not set here keep the
// defaults of Tabela. Titles carry accents and are read as UTF-8, while table names are plain
// ASCII.
Tabela codigos(const char* titulo, const char* tabela)
{
    Tabela t;
    t.titulo = QString::fromUtf8(titulo);
    t.tabela = QString::fromLatin1(tabela);
    t.codigo = QStringLiteral("CODIGO");
    t.descricao = QStringLiteral("DESCRICAO");
    return t;
}

} // namespace

TfrmeSocial_Tabela13_ParteCorpoAtingida::TfrmeSocial_Tabela13_ParteCorpoAtingida(TDMBase& dm, QWidget* parent)
    : SeletorESocial(dm, codigos("Tabela 13 - Parte do Corpo Atingida", "ES_TAB_PARTE_CORPO_ATING"), parent)
{
}

TfrmeSocial_Tabela14_AgenteCausAcidTrab::TfrmeSocial_Tabela14_AgenteCausAcidTrab(TDMBase& dm, QWidget* parent)
    : SeletorESocial(dm, codigos("Tabela 14 - Agente Causador Acid.Trab.", "ES_TAB_AGENTE_CAUSA_ACID_TRAB"), parent)
{
}

TfrmeSocial_Tabela15::TfrmeSocial_Tabela15(TDMBase& dm, QWidget* parent)
    : SeletorESocial(dm,
        codigos(
            "Tabela 15 - Agente Caus./Sit.Gerad de Doença Prof. ou do Acid. Trab.", "ES_TAB_AGENTE_CAUSA_SIT_GER_DOE"),
        parent)
{
}

TfrmeSocial_Tabela17_NatLesao::TfrmeSocial_Tabela17_NatLesao(TDMBase& dm, QWidget* parent)
    : SeletorESocial(dm, codigos("Tabela 17 - Natureza da Lesão", "ES_TAB_DESC_NAT_LESAO"), parent)
{
}

TfrmeSocial_Tabela20::TfrmeSocial_Tabela20(TDMBase& dm, QWidget* parent)
    : SeletorESocial(dm, codigos("Tabela 20 - Tipos de Logradouro", "ES_TAB_TIPOS_LOGRAD"), parent)
{
}

TfrmeSocial_TabelaPaises::TfrmeSocial_TabelaPaises(TDMBase& dm, QWidget* parent)
    : SeletorESocial(
        dm,
        [] {
            // The lambda is called on the spot, because the base class needs the finished
            // description before this constructor's body runs.
            Tabela t;
            t.titulo = QStringLiteral("Tabela de Países");
            t.tabela = QStringLiteral("ES_TAB_PAISES");
            t.codigo = QStringLiteral("COD_PAIS_IBGE");
            t.descricao = QStringLiteral("NOME");
            t.codigoNumerico = true;
            // Turns the chosen row into the code handed back, padded with zeros to three digits:
            // 76 becomes "076" and 105 stays "105". A null code gives an empty string, where
            // toInt() would have made it "000".
            t.escolha = [](const QVariantMap& l) {
                const QVariant v = l.value(QStringLiteral("COD_PAIS_IBGE"));
                return v.isNull() ? QString() : QStringLiteral("%1").arg(v.toInt(), 3, 10, QLatin1Char('0'));
            };
            return t;
        }(),
        parent)
{
}

TfrmeSocial_TabelaCidadesIBGE::TfrmeSocial_TabelaCidadesIBGE(TDMBase& dm, const QString& uf, QWidget* parent)
    : SeletorESocial(
        dm,
        [&uf] {
            // `uf` is captured by reference, which holds because the lambda runs at once; the
            // description keeps its own normalised string.
            Tabela t;
            t.titulo = QStringLiteral("Tabela de Cidades do IBGE");
            t.tabela = QStringLiteral("CIDADES_IBGE");
            t.chave = QStringLiteral("COD_MUNICIPIO");
            t.codigo = QStringLiteral("COD_MUNICIPIO");
            t.descricao = QStringLiteral("NOME_MUNICIPIO");
            t.comparacao = RegistryPesquisa::Comparacao::Simples; // the name as typed
            // The join brings in SIGLA for the "UF" column, as the city row is tied to its state
            // through COD_UF.
            t.origem = QStringLiteral("CIDADES_IBGE C JOIN ESTADOS_IBGE E ON E.CODIGO = C.COD_UF");
            t.selecionadas = QStringLiteral("C.COD_MUNICIPIO, C.NOME_MUNICIPIO, E.SIGLA, C.COD_UF");
            t.alias = QStringLiteral("C");
            // Finds the state's code from its abbreviation, under the separate alias E2 so as not
            // to mix with the E of the join. An unknown abbreviation makes the subquery null, and
            // no city is listed.
            t.condicao = QStringLiteral("COD_UF = (SELECT E2.CODIGO FROM ESTADOS_IBGE E2 WHERE E2.SIGLA = :ZK_UF)");
            // The name must match :ZK_UF in the condition. The value is trimmed and capitalised
            // first, so " sp" is looked up as "SP".
            t.parametros = { { QStringLiteral("ZK_UF"), uf.trimmed().toUpper() } };
            // Two columns are headed "Código": the first is the city's code, the last the state's.
            t.colunas = { { QStringLiteral("COD_MUNICIPIO"), QStringLiteral("Código"), {},
                              Qt::AlignLeft | Qt::AlignVCenter, 90 },
                { QStringLiteral("NOME_MUNICIPIO"), QStringLiteral("Cidade"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0,
                    true },
                { QStringLiteral("SIGLA"), QStringLiteral("UF"), {}, Qt::AlignLeft | Qt::AlignVCenter, 50 },
                { QStringLiteral("COD_UF"), QStringLiteral("Código"), {}, Qt::AlignLeft | Qt::AlignVCenter, 60 } };
            return t;
        }(),
        parent)
{
}

TfrmEs1_Tabela01::TfrmEs1_Tabela01(TDMBase& dm, QWidget* parent)
    : SeletorESocial(
        dm,
        [] {
            Tabela t;
            t.titulo = QStringLiteral("Tabela 01 - Categorias de Trabalhadores");
            t.tabela = QStringLiteral("ES1_TABELA01_CATEG_TRAB");
            t.codigo = QStringLiteral("IDEVINCULO_CODCATEG");
            t.descricao = QStringLiteral("DESCRICAO");
            t.itemCodigo = QStringLiteral("Código");
            t.tituloCodigo = QStringLiteral("Cód.eSocial");
            // This setting and the two below depart from the tables built by codigos, which leave
            // them at their defaults.
            t.comparacao = RegistryPesquisa::Comparacao::Simples;
            t.maiusculas = false;
            t.listaNRs = false;
            return t;
        }(),
        parent)
{
}

namespace TabelasESocial {

// The cities picker is the one here whose constructor also takes a state, so whoever opens it has
// to supply that.
void registra()
{
    Telas::registraTela<TfrmeSocial_Tabela13_ParteCorpoAtingida>(Chaves::Tabela13);
    Telas::registraTela<TfrmeSocial_Tabela14_AgenteCausAcidTrab>(Chaves::Tabela14);
    Telas::registraTela<TfrmeSocial_Tabela15>(Chaves::Tabela15);
    Telas::registraTela<TfrmeSocial_Tabela17_NatLesao>(Chaves::Tabela17);
    Telas::registraTela<TfrmeSocial_Tabela20>(Chaves::Tabela20);
    Telas::registraTela<TfrmeSocial_TabelaPaises>(Chaves::Paises);
    Telas::registraTela<TfrmeSocial_TabelaCidadesIBGE>(Chaves::CidadesIBGE);
    Telas::registraTela<TfrmEs1_Tabela01>(Chaves::CategoriasTrabalhador);
}

} // namespace TabelasESocial
