#pragma once
// The event panel's reader items and report buttons: "Visualizar XML",
// "Visualiza XML de ENVIO" and "Visualiza XML de RETORNO e possíveis
// SOLUÇÕES" open the XML reader on the current row. The panel calls
// liga() once its menu and buttons exist.

#include <QString>

class TfrmeSocial;

class PainelRelatorios {
public:
    static void liga(TfrmeSocial& p);

    static void visualizaXML(TfrmeSocial& p);
    static void visualizaXMLEnvio(TfrmeSocial& p);
    static void visualizaXMLRetorno(TfrmeSocial& p);

private:
    // The current row's key on the active event page; 0 when none.
    static int linhaAtual(TfrmeSocial& p);
    static void abreLeitor(TfrmeSocial& p, const QString& xml, bool ajuda);
    static void abreDoEvento(TfrmeSocial& p, int l, const QString& coluna, const QString& vazio, bool ajuda);
};
