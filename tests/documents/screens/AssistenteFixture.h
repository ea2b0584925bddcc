#pragma once
// The fixture of the document assistant's screen tests: the user's own
// documents folder (where the per-user INI file of the parts lives) in a
// temporary folder, and a client with a delivery month.

#include "support/Construtores.h"
#include "support/SessaoTeste.h"
#include "support/screens/TelaTest.h"

#include <QTemporaryDir>

namespace zktest {

class AssistenteTelaTest : public TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_pasta.isValid());
        ajustaSessao(*dm, [this](Sessao& s) { s.DirMeusDocumentosVelmorawork = m_pasta.path(); });
    }
    // A client whose programme period starts on 1 March.
    int cliente(const QString& nome, int tipoPGR = 0)
    {
        return makeClient(db(),
            { { QStringLiteral("RAZAO_SOCIAL"), nome }, { QStringLiteral("MES_PPRA"), 3 },
                { QStringLiteral("DIA_INICIO_PCMSO_PPRA"), 1 }, { QStringLiteral("TIPO_PGR"), tipoPGR } });
    }
    QTemporaryDir m_pasta;
};

} // namespace zktest
