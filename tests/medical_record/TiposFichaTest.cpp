// The record's code tables.
#include "medical_record/TiposFicha.h"

#include <gtest/gtest.h>

using namespace TiposFicha;

TEST(TiposFicha, TiposNaOrdemDasListas)
{
    // Stops the test on a wrong size, because the loop below indexes the list up to position 12.
    ASSERT_EQ(tiposExame().size(), 13);
    // item is the wording in the list and descricao the one returned for a code; they differ at
    // positions 6, 9 and 12. From position 10 on the codes are letters, so a position cannot be
    // computed from its code.
    struct Caso {
        int posicao;
        const char* codigo;
        const char* item;
        const char* descricao;
        bool ocupacional;
    } casos[] = {
        { 0, "0", "ADMISSIONAL", "ADMISSIONAL", true },
        { 4, "4", "DEMISSIONAL", "DEMISSIONAL", true },
        { 5, "5", "AVALIAÇÃO CLÍNICA", "AVALIAÇÃO CLÍNICA", false },
        { 6, "6", "ESPORÁDICOS (SEM ASO)", "ESPORÁDICOS", false },
        { 9, "9", "PCD (PNE)", "PNE", false },
        { 10, "A", "ASSESSORIA", "ASSESSORIA", false },
        { 11, "R", "EXAME REPETIDO", "EXAME REPETIDO", false },
        { 12, "P", "ANÁLISE PRELIMINAR DE RISCOS (APR)", "ANÁLISE PRELIMINAR DE RISCOS", false },
    };
    for (const Caso& k : casos) {
        const QString c = QString::fromLatin1(k.codigo);
        EXPECT_EQ(codigoDaPosicao(k.posicao), c);
        EXPECT_EQ(posicaoLista(c), k.posicao);
        EXPECT_EQ(tiposExame()[k.posicao].itemLista, QString::fromUtf8(k.item));
        EXPECT_EQ(descricaoTipo(c), QString::fromUtf8(k.descricao));
        EXPECT_EQ(ocupacional(c), k.ocupacional) << k.codigo;
    }
    // Unknown input gives a neutral answer instead of an error: -1 for a code, an empty text for
    // position 13, one past the end.
    EXPECT_EQ(posicaoLista(QStringLiteral("Z")), -1);
    EXPECT_TRUE(descricaoTipo(QString()).isEmpty());
    EXPECT_FALSE(ocupacional(QString()));
    EXPECT_TRUE(codigoDaPosicao(13).isEmpty());
}

TEST(TiposFicha, SituacaoEResultadoComoALista)
{
    // Four codes share the text CONCLUSO, so the code cannot be recovered from the text. R and P
    // give an empty text, just like an empty code.
    const std::pair<const char*, const char*> situacoes[] = {
        { "A", "APTO" },
        { "I", "INAPTO" },
        { "X", "AGUARDANDO RESULTADO" },
        { "C", "SEM ASO" },
        { "V", "CONCLUSO" },
        { "N", "CONCLUSO" },
        { "G", "CONCLUSO" },
        { "H", "CONCLUSO" },
        { "R", "" },
        { "P", "" },
        { "", "" },
    };
    for (const auto& [s, t] : situacoes)
        EXPECT_EQ(textoSituacao(QString::fromLatin1(s)), QString::fromUtf8(t)) << s;
    EXPECT_EQ(textoResultado(QStringLiteral("T")), QStringLiteral("NÃO AUTORIZADO (pelo empregador)"));
    EXPECT_EQ(textoResultado(QStringLiteral("D")), QStringLiteral("Não Realizado"));
    EXPECT_EQ(textoResultado(QString()), QStringLiteral("Pendente"));
    EXPECT_EQ(textoResultado(QStringLiteral("Z")), QStringLiteral("Pendente"));
}

TEST(TiposFicha, AptidoesEmpacotadas)
{
    Aptidoes a {};
    // The second and the last item, so that both the spacing and the end of the text are tested.
    a[1] = a[16] = true;
    const QString texto = gravaAptidoes(a);
    EXPECT_EQ(texto.size(), 50);
    // Each item takes two characters plus a separator, so item i starts at 3 * i: the last one,
    // index 16, starts at 48 and ends the text at 50 characters.
    EXPECT_EQ(texto.mid(48, 2), QStringLiteral("SS")); // the 17th item from character 49
    EXPECT_EQ(leAptidoes(texto), a);
    EXPECT_EQ(leAptidoes(QString()), Aptidoes {});
    // A text shorter than 50 characters is accepted, and the items it does not reach stay false.
    EXPECT_EQ(leAptidoes(QStringLiteral("NN_SS")), (Aptidoes { false, true }));
    EXPECT_EQ(rotulosAptidoes().size(), 17);
}
