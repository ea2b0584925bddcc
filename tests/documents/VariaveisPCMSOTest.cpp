// The PCMSO document's variables over a small client: one row per family,
// the clinic's document on the cover, the examiner list, and the client's
// own texts printed literally in a variable and inside a rich text.
#include "ModeloPCMSOFixture.h"

#include "platform/report/Engine.h"
#include "platform/richtext/RichTextDocument.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace M = ModeloPCMSO;
namespace R = zk::report;
namespace Sql = zk::data::Sql;

namespace {

// Each test writes its rows, options and request first, reads a Contexto with leContexto, and then
// asks for variables by name through valor. After changing rows a test reads a new Contexto before
// asking again. The answers are compared as the text that would be printed, with "\r" as the line
// separator inside one variable.
class VariaveisPCMSO : public modelopcmso::Fixture {
protected:
    // Turns an answer without a value into a marker text, so a name the resolver does not answer
    // differs from one it answers with empty text: "NaoExiste" gives the marker, "Paginas" gives
    // "". Correntes is built anew for each call, so it carries nothing from one question to the
    // next.
    QString valor(const M::Contexto& x, const char* nome, const R::ReportData* d = nullptr)
    {
        const auto v = M::frxGeralPCMSOGetValue(x, M::Correntes(), d, QString::fromLatin1(nome));
        return v ? v->toString() : QStringLiteral("<sem resposta>");
    }
};

TEST(VariaveisPCMSOPuras, TheClinicDocumentOnTheCoverByItsLength)
{
    // The length after trimming chooses the mask: 14 digits print as CNPJ, 11 as CPF. The 13 digit
    // value and the 18 character punctuated one match neither length and give an empty cover line,
    // not the raw text.
    const struct {
        const char* documento;
        const char* capa;
    } casos[] = { { "11222333000181", "CNPJ: 11.222.333/0001-81" }, { " 11222333000181 ", "CNPJ: 11.222.333/0001-81" },
        { "52998224725", "CPF: 529.982.247-25" }, { "1122233300018", "" }, { "11.222.333/0001-81", "" }, { "", "" } };
    for (const auto& k : casos)
        EXPECT_EQ(M::cnpjEmpresaCapa(QString::fromLatin1(k.documento)).toStdString(), k.capa) << k.documento;
}

TEST_F(VariaveisPCMSO, OneRowPerFamilyForTheFixtureClient)
{
    // The 'A' in the type column goes with the update wording expected below ("ATUALIZAÇÃO",
    // "Atualizado em:").
    Sql::exec(db(),
        QStringLiteral("INSERT INTO PCMSO (ID_PCMSO, ID_CLIENTE, ANO_BASE, TIPO_ELABORACAO_ATUALIZACAO) "
                       "VALUES (1, :C, 2024, 'A')"),
        { { QStringLiteral("C"), cli } });
    // With this option ticked MTBMedicoCapa answers empty text, although the physician's CRM still
    // prints.
    opcoes.marca(QStringLiteral("cgOcultarRegistroMTB"), true);
    // Setting the revision text is not enough: UltimaRevisaoPCMSO stays empty in the first round
    // and prints only once cgMostrarRevisoesPCMSO is ticked further down.
    pedido.ultimaRevisao = QStringLiteral("REVISÃO: 02");
    const M::Contexto x = M::leContexto(db(), pedido);
    // The month heads count from the start of the period, 01/03/2024: Mes1 is March, Mes11 is ten
    // months later, January, and Mes13 comes round to March again. CodigoCNAE keeps its two
    // trailing blanks, so the comparison is exact to the space.
    const std::pair<const char*, const char*> casos[] = {
        { "Nome_Cliente_Capa", "METALURGICA ACME LTDA" },
        { "Razao_Social_Empresa_Capa", "CLINICA SAUDE" },
        { "CNPJ_Empresa_Capa", "CNPJ: 11.222.333/0001-81" },
        { "Endereco_Empresa_Capa", "RUA UM, 10-CENTRO-CAMPINAS-SP-1933334444" },
        { "Periodo_Detalhado", "01/03/2024 A 28/02/2025" },
        { "TituloElaboracaoAtualizacao", "RESPONSÁVEL PELA ATUALIZAÇÃO DO PCMSO" },
        { "ElaboracaoAtualizacao", "Atualizado em:" },
        { "CoordenadorPCMSO", "DRA. ANA COORDENA" },
        { "CRMMedico", "12345" },
        { "MTBMedicoCapa", "" },
        { "NitRespLegal", "NIT:999" },
        { "Cidade", "SÃO PAULO-SP" },
        { "CEP_Cliente", "01310-100" },
        { "CNPJ", "11.444.777/0001-61" },
        { "GrauDeRisco", "3" },
        { "AtividadeCNAE", "Cultivo de arroz" },
        { "CodigoCNAE", "01.11-3-01  " },
        { "OBS_CNAE", "<sem resposta>" },
        { "Paginas", "" },
        { "UltimaRevisaoPCMSO", "" },
        { "Nome_Cliente", "" },
        { "Nome_Empresa", "CLINICA SAUDE\rRUA UM, 10-CENTRO-CAMPINAS-SP-1933334444\rEMAIL: contato@clinica.com.br" },
        { "TitObrigatorio", "obrigatório*" },
        { "Riscos_e_Agentes_Caption", "AUSÊNCIA DE RISCOS OCUPACIONAIS ESPECÍFICOS" },
        { "Ocorrencia_Caption", "" },
        { "Cod_e_Social_Caption", "Cód.eSocial" },
        { "TituloCronograma", "Período de Referência: 01/03/2024 a 28/02/2025" },
        { "Mes1", "MAR" },
        { "Mes11", "JAN" },
        { "Mes13", "MAR" },
        { "DataExtenso", "Campinas, 5 de março de 2024." },
        { "Endereco_Empresa", "RUA UM, 10-CENTRO-CAMPINAS-SP" },
        { "DIM_SESMT_MedicoTrab", "0" },
        { "NaoExiste", "<sem resposta>" },
    };
    for (const auto& [nome, esperado] : casos)
        EXPECT_EQ(valor(x, nome).toStdString(), esperado) << nome;

    // The dated month heads; a coordinator without the ASO title prints no
    // name while the rest of the block still prints; a client document
    // already punctuated prints as stored.
    opcoes.marca(QStringLiteral("cgMostrarDataCronograma"), true);
    opcoes.marca(QStringLiteral("cgMostrarRevisoesPCMSO"), true);
    // The title is set to two blanks rather than NULL, so a title made of spaces must count as no
    // title.
    Sql::exec(db(), QStringLiteral("UPDATE MEDICO SET TITULO_MOSTRAR_ASO = '  ' WHERE ID_MEDICO = 701"));
    cliente(QStringLiteral("CNPJ_CPF"), QStringLiteral("1144477/7000161"));
    // Without a stored text OBS_CNAE had no answer at all in the first round; with one it answers
    // the text unchanged.
    cliente(QStringLiteral("CNAE_OBS"), QStringLiteral("ver anexo"));
    const M::Contexto y = M::leContexto(db(), pedido);
    // The year belongs to the month itself and not to the start of the period: the eleventh head
    // crosses into 2025.
    EXPECT_EQ(valor(y, "Mes1"), QStringLiteral("MAR\r2024"));
    EXPECT_EQ(valor(y, "Mes11"), QStringLiteral("JAN\r2025"));
    EXPECT_EQ(valor(y, "UltimaRevisaoPCMSO"), QStringLiteral("REVISÃO: 02"));
    EXPECT_EQ(valor(y, "CoordenadorPCMSO"), QStringLiteral("<sem resposta>"));
    EXPECT_EQ(valor(y, "CRMMedico"), QStringLiteral("12345"));
    EXPECT_EQ(valor(y, "CNPJ"), QStringLiteral("1144477/7000161"));
    EXPECT_EQ(valor(y, "OBS_CNAE"), QStringLiteral("ver anexo"));
}

// The letterhead's client name: with the client's logo switched on and a
// clinic logo stored, always; otherwise only with the installation setting.
TEST_F(VariaveisPCMSO, TheClientNameOnTheLetterhead)
{
    // The name prints when (mostraLogo and logo) or noTimbre holds. The second and third rows each
    // take away one half of the first condition, and the last two show that the setting is enough
    // when one half is lacking.
    const struct {
        int mostraLogo;
        bool logo, noTimbre;
        const char* nome;
    } casos[] = { { 1, true, false, "METALURGICA ACME LTDA" }, { 1, false, false, "" }, { 0, true, false, "" },
        { 0, true, true, "METALURGICA ACME LTDA" }, { 1, false, true, "METALURGICA ACME LTDA" } };
    for (const auto& k : casos) {
        // The missing logo is bound as a typed null QByteArray, so the column receives NULL and
        // not an empty blob. The hex escape in the other value ends at "P", which is no hex digit.
        Sql::exec(db(),
            QStringLiteral("UPDATE PARAMETROS SET MOSTRAR_LOGOTIPO_CLIENTE_PCMSO = :M, LOGOTIPO_EMPRESA = :L "
                           "WHERE ID_PARAMETRO = 1"),
            { { QStringLiteral("M"), k.mostraLogo },
                { QStringLiteral("L"),
                    k.logo ? QVariant(QByteArray("\x89PNG")) : QVariant(QMetaType::fromType<QByteArray>()) } });
        pedido.nomeClienteNoTimbre = k.noTimbre;
        // Read again on every pass, because both the parameter row and the request have just
        // changed.
        EXPECT_EQ(valor(M::leContexto(db(), pedido), "Nome_Cliente").toStdString(), k.nome)
            << k.mostraLogo << k.logo << k.noTimbre;
    }
}

TEST_F(VariaveisPCMSO, TheExaminerListEachNameOnceByNameWithItsCouncil)
{
    // The trailing blank in the number must not reach the printed list, which ends this entry at
    // "777".
    medico(702, { { "NOME", "DR. BRUNO" }, { "RESPREG_UFOC", "MG" }, { "RESPREG_NROC", "777 " } });
    // Same name as 702 but another council: the name is listed once, with the MG registration of
    // the lower id.
    medico(703, { { "NOME", "DR. BRUNO" }, { "RESPREG_UFOC", "RJ" }, { "RESPREG_NROC", "888" } });
    medico(704, { { "NOME", "DR. INATIVO" }, { "INATIVO", 1 } });
    medico(705, { { "NOME", "DR. NAO EXAMINA" }, { "NAO_E_MEDICO_EXAMINADOR", 1 } });
    // A 1 in this column keeps the physician out of the general list. The client's own list below
    // takes the same physician all the same.
    medico(706, { { "NOME", "DR. FORA DA LISTAGEM" }, { "MOSTRAR_LISTAGEM_PCMSO", 1 } });
    // Type "E" stays out, while type "P" further down is listed beside the physicians.
    medico(707, { { "NOME", "ENG. CARLOS" }, { "TIPO", "E" } });
    medico(9999, { { "NOME", "DR. RESERVADO" } });
    medico(708, { { "NOME", "ALINE PARAMEDICA" }, { "TIPO", "P" }, { "RESPREG_UFOC", "SP" }, { "RESPREG_NROC", "1" } });
    const M::Contexto x = M::leContexto(db(), pedido);
    // Every entry begins with "\r", the first included. The order is by name: ALINE comes first
    // although inserted last.
    EXPECT_EQ(valor(x, "Medicos_Examinadores").toStdString(),
        "\rALINE PARAMEDICA CRM-SP: 1\rDR. BRUNO CRM-MG: 777\rDRA. ANA COORDENA CRM-SP: 12345");

    // The client's own list: only its physicians; none gives an empty list.
    cliente(QStringLiteral("MEDICOS_EXAMINADORES_ARQUIVO"), 1);
    // An empty QString differs from the marker text, so this also proves that the variable was
    // answered.
    EXPECT_EQ(valor(M::leContexto(db(), pedido), "Medicos_Examinadores"), QString());
    Sql::exec(db(), QStringLiteral("INSERT INTO CLIENTE_MEDICOS_EXAMINADORES (ID_CLIENTE, ID_MEDICO) VALUES (:C, 706)"),
        { { QStringLiteral("C"), cli } });
    // Physician 706 has no council state or number stored, and the label still prints around the
    // gaps.
    EXPECT_EQ(
        valor(M::leContexto(db(), pedido), "Medicos_Examinadores").toStdString(), "\rDR. FORA DA LISTAGEM CRM-: ");
}

// A client name with "[", "{" and "\" prints as typed: in a variable the
// engine inserts it literally, and inside a stored rich text the name goes
// into the parsed document and the RTF writer escapes it.
TEST_F(VariaveisPCMSO, TheClientsOwnCharactersPrintLiterally)
{
    // In the C++ literal each "\\" is one backslash, so the stored name holds what looks like RTF
    // control words and a report expression.
    const QString nome = QStringLiteral("ACME [TotalPages] {\\b1 X} \\par C:\\dados");
    cliente(QStringLiteral("RAZAO_SOCIAL"), nome);
    QTextDocument modelo;
    modelo.setPlainText(QStringLiteral("A empresa <<<CLIENTE>>> fica em <<<ENDERECO_CLI>>>."));
    Sql::exec(db(),
        QStringLiteral("UPDATE OR INSERT INTO CONFIGURACAO_PLANO_ANUAL (ID_EMPRESA, ID_CONFIGURACAO, DESCRICAO, "
                       "TEXTO_PADRAO) VALUES (1, 1, 'BASICO', :T) MATCHING (ID_CONFIGURACAO)"),
        { { QStringLiteral("T"), zk::richtext::saveDocument(&modelo) } });
    const M::Contexto x = M::leContexto(db(), pedido);

    R::Template t = R::Template::fromJson(R"({"name": "T", "pages": [{"name": "P", "bands": [
        {"type": "reportTitle", "name": "B", "height": 200, "stretch": true, "objects": [
          {"name": "mNome", "left": 0, "top": 0, "width": 600, "height": 16, "text": "Cliente: [Nome_Cliente_Capa]"},
          {"name": "rvPlanoAnual", "type": "richText", "left": 0, "top": 20, "width": 600, "height": 40,
           "stretch": true, "text": "[RTFTextoPadraoPCMSO]"}]}]}]})");
    R::ReportData d;
    // The resolver captures x and d by reference and passes the report data back to the variable
    // function, so both must live until build returns.
    d.resolver = [&](const QString& n) { return M::frxGeralPCMSOGetValue(x, M::Correntes(), &d, n); };
    const QString dump = R::build(t, d).dump();
    // Had the inserted name been evaluated again, "[TotalPages]" would have turned into a value
    // and the text would not be found.
    EXPECT_TRUE(dump.contains(QStringLiteral("Cliente: ") + nome)) << qPrintable(dump);
    EXPECT_TRUE(dump.contains(QStringLiteral("A empresa ") + nome
        + QStringLiteral(" fica em AV BRASIL, 500, "
                         "CEP:01310-100, SÃO PAULO-SP.")))
        << qPrintable(dump);
}

} // namespace
