#pragma once
// Shows the record save's messages through the dialog service, in the order
// the save gave them, and writes the causes of its failed eSocial events to
// the error log.

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/ErroHandler.h"
#include "medical_record/GravacaoFicha.h"

#include <QDir>
#include <QFileInfo>

namespace GravacaoFicha {

inline void mostraMensagens(const Resultado& r)
{
    for (const Mensagem& m : r.mensagens) {
        if (m.erro)
            Dialogos::erro(m.texto);
        else
            Dialogos::mensagem(m.titulo, m.texto, Dialogos::Icone::Aviso);
    }
}

// One block per failed event whose cause the builder did not log itself.
inline void registraCausas(const Resultado& r)
{
    for (const FalhaEvento& f : r.falhasEventos) {
        if (f.causa.isEmpty())
            continue;
        Geral::DadosErro d;
        if (const TDMBase* dm = TDMBase::instancia()) {
            d.empresa = dm->sessao().RazaoSocialEmpresa;
            d.usuario = dm->sessao().IdUsuarioNome;
        }
        d.data = QDateTime::currentDateTime();
        d.formulario = QStringLiteral("TfrmFichaMedicaCad");
        d.unit = QStringLiteral("GravacaoFicha");
        d.classe = QStringLiteral("zk::Error");
        d.mensagem = f.texto + u'\n' + f.causa;
        const QString arquivo = Geral::ArquivoErros();
        QDir().mkpath(QFileInfo(arquivo).path());
        Geral::GravaBlocoErro(arquivo, Geral::BlocoErro(d));
    }
}

} // namespace GravacaoFicha
