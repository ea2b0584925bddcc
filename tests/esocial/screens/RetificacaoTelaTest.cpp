// "Enviar ao eSocial (Retificação)" offscreen against the stand-in eSocial
// service, as a user would: an S-2220 built from a record, generated,
// signed and accepted, then rectified from the pop-up menu; the service
// receives the rebuilt event with indRetif 2 and the receipt.

#include "esocial/screens/eSocialPainel.h"

#include "../AmbienteServico.h"
#include "../CenarioESocial.h"
#include "TelaESocial.h"
#include "core/DMBase.h"
#include "esocial/CertificadoDigital.h"
#include "esocial/EventosESocial.h"
#include "esocial/GeraS2220.h"
#include "esocial/engine/Comunicacao.h"
#include "platform/data/Sql.h"
#include "support/Construtores.h"
#include "support/InstalacaoGuard.h"
#include "support/ServicoESocialTeste.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using eSocial::Evento;
using zk::data::Sql::exec;
using zk::data::Sql::value;
using Servico_ = zktest::ServicoESocialTeste;
using zktest::esocial::kSenha;

namespace {

const QString kLote = QStringLiteral("1.2.202612.0000000000000000001");
const QString kRecibo = QStringLiteral("1.2.0000000000012345678");

class RetificacaoTela : public zktest::esocial::ComServico<zktest::esocial::TelaESocial> {
protected:
    void SetUp() override
    {
        TelaESocial::SetUp();
        eSocial::esqueceSenhasLembradas();
        enviaAoGoverno(inst);
        servico = amb->novoServico();
        eSocial::CertificadoDigital cert;
        cert.descricao = QStringLiteral("EMPRESA TESTE LTDA");
        cert.certificado = amb->a1.pkcs12(kSenha);
        cert.senha = eSocial::senhaParaGravar(cert.certificado, QString::fromLatin1(kSenha));
        eSocial::gravaCertificado(c(), cert);
    }
    void TearDown() override
    {
        eSocial::esqueceSenhasLembradas();
        TelaESocial::TearDown();
    }
    std::unique_ptr<TfrmeSocial> abrePainel()
    {
        auto p = std::make_unique<TfrmeSocial>(*dm);
        p->pedeSenhaCertificado = [](const QString&) { return std::optional<QString>(); };
        p->show();
        QApplication::processEvents();
        p->PastaTX2 = zktest::sourceDir() + QStringLiteral("/TX2");
        p->PastaEsquemasPrograma = zktest::sourceDir() + QStringLiteral("/esocial");
        p->eSocial.caBundle = amb->caArquivo;
        p->eSocial.tempoLimiteMs = 3000;
        p->eSocial.enderecos = zktest::esocial::enderecos(*servico);
        return p;
    }
    QString campo(int id, const char* col)
    {
        return value(c(),
            QStringLiteral("SELECT %1 FROM ES1_EVENTOS_S_2220 WHERE ID_EVENTO = :I").arg(QLatin1String(col)),
            { { QStringLiteral("I"), id } })
            .toString()
            .trimmed();
    }

    zktest::InstalacaoGuard inst;
    std::unique_ptr<Servico_> servico;
};

TEST_F(RetificacaoTela, AnAcceptedS2220IsRectifiedFromTheMenu)
{
    const int ficha = zktest::makeRecord(c(), s.empregado,
        { { "TIPO_EXAME", QStringLiteral("1") }, { "DATA_EXAME", QDateTime(QDate(2026, 3, 10), QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
            { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
    zktest::makeTipoExame(c(), QStringLiteral("AUD"), QStringLiteral("0281"), QStringLiteral("AUDIOMETRIA"));
    zktest::makeExameFicha(c(), ficha, QStringLiteral("AUD"), QDate(2026, 3, 10));
    ASSERT_TRUE(eSocial::Gera_Evento_S2220(c(), s.cliente, s.empregado, ficha, 2));
    const int id = value(c(), QStringLiteral("SELECT ID_EVENTO FROM ES1_EVENTOS_S_2220 WHERE ID_FICHA_MEDICA = :F"),
        { { QStringLiteral("F"),
            ficha } }).toInt();
    exec(c(), QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET SELECAO = 1, VALIDADO = 'S' WHERE ID_EVENTO = :K"),
        { { QStringLiteral("K"), id } });
    auto p = abrePainel();
    p->pcEventos->setCurrentIndex(0);
    p->AtualizaRegistros();
    p->pmGerarXML->trigger();
    p->pmAssinarXML->trigger();
    ASSERT_EQ(campo(id, "ASSINADO"), QStringLiteral("S")) << dialogos->textos().join(u'|').toStdString();
    const QString original = campo(id, "ARQUIVO_XML_ASSINADO");
    exec(c(),
        QStringLiteral("UPDATE ES1_EVENTOS_S_2220 SET ENVIADO = 'S', SITUACAO = 'FINALIZADO', "
                       "MENSAGERIA_STATUS_EVENTO = 'AUTORIZADO', MENSAGERIA_NR_RECIBO = :R WHERE ID_EVENTO = :K"),
        { { QStringLiteral("R"), kRecibo }, { QStringLiteral("K"), id } });
    p->AtualizaRegistros();
    p->grade(Evento::S2220)->setCurrentIndex(p->grade(Evento::S2220)->model()->index(0, 1));

    servico->roteiro(zk::esocial::acaoSoap(zk::esocial::Servico::Envio),
        { { 200, Servico_::retornoEnvio(201, QStringLiteral("Lote Recebido com Sucesso."), kLote) } });
    dialogos->mostrados.clear();
    p->pmEnviarRetificacao->trigger();
    EXPECT_EQ(dialogos->textos(), QStringList { QStringLiteral("Evento(s) s-2220 Enviados com sucesso !!!") });
    const auto pedidos = servico->pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos.front().problemas.isEmpty()) << pedidos.front().problemas.join(u'\n').toStdString();
    ASSERT_EQ(pedidos.front().eventos.size(), 1);
    const QString enviado = QString::fromUtf8(pedidos.front().eventos.front());
    EXPECT_TRUE(enviado.contains(QStringLiteral("<indRetif>2</indRetif>")));
    EXPECT_TRUE(enviado.contains(QStringLiteral("<nrRecibo>") + kRecibo + QStringLiteral("</nrRecibo>")));
    EXPECT_EQ(campo(id, "ARQUIVO_XML_ASSINADO"), original);
    EXPECT_EQ(campo(id, "MENSAGERIA_NR_RECIBO"), kRecibo);
    EXPECT_TRUE(p->mmoRetorno->toPlainText().contains(kLote));
}

} // namespace
